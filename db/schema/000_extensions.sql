-- Text compared without regard to case: codes, names, user ids, searches with LIKE.
CREATE EXTENSION IF NOT EXISTS citext;
-- Trigram indexes: searches by a fragment of a name ('%text%') read the index, not the table.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
