-- The customer search by the beginning of the name: the name is compared without regard to case,
-- so the index holds it in lower case, ordered by character for LIKE 'prefix%'.
CREATE INDEX a_client_razon_prefijo ON a_client (lower(razon::text) text_pattern_ops);
