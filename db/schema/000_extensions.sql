-- Text compared without regard to case: codes, names, user ids, searches with LIKE.
CREATE EXTENSION IF NOT EXISTS citext;
