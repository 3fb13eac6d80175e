-- The agent catalogue that the add-agent dialog fills through d_ins_agente and reads back by key.
-- The dialog reads the name by position (the second column): the column order is fixed.
CREATE TABLE d_catage (
  cveage citext PRIMARY KEY,                                      -- the agent key
  nombre citext NOT NULL DEFAULT '' CHECK (char_length(nombre) <= 45)  -- full name, upper case
);
