-- The plans of one customer (the report of plans by customer, the customer's plans in the review
-- lists) are read through their customer key.
CREATE INDEX v_zentrolia_clave ON v_zentrolia (clave);
