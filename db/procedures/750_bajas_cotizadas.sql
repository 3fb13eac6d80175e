-- Catalogue rows that a quotation names are not deleted. These replace the delete refusals of
-- the versions and the salespeople (schema and procedures of the catalogues), keeping every
-- refusal they already made and adding the quotations' own:
-- a version is refused with 50006 while a quotation quotes it (v_cotiza_e.presnume, presalfa,
-- presenta), a salesperson with 50015 while a quotation names him (v_cotiza_e.idagente).

CREATE OR REPLACE FUNCTION v_presen_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_unidad
              WHERE nummod = OLD.clave_num AND cvemod = OLD.clave_alf AND presenta = OLD.present) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5005', MESSAGE = '50005';
  END IF;
  IF EXISTS (SELECT 1 FROM v_cotiza_e
              WHERE presnume = OLD.clave_num AND presalfa = OLD.clave_alf AND presenta = OLD.present) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5006', MESSAGE = '50006';
  END IF;
  RETURN OLD;
END;
$$;

CREATE OR REPLACE FUNCTION v_agente_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_unidade WHERE agente = OLD.nume)
     OR EXISTS (SELECT 1 FROM v_zentrolia WHERE agente = OLD.nume) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5014', MESSAGE = '50014';
  END IF;
  IF EXISTS (SELECT 1 FROM v_cotiza_e WHERE idagente = OLD.nume) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5015', MESSAGE = '50015';
  END IF;
  RETURN OLD;
END;
$$;
