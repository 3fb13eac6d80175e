-- The TOP article list of the parts module: one row per article, replaced whole by the text
-- import of a company of letter "N" (the import empties it and adds the file's rows through
-- importa_tops_n, in one transaction).
CREATE TABLE r_tops (
  articulo citext NOT NULL
);
