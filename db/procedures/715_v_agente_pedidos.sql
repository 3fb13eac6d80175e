-- A salesperson that a sale order names (its salesperson or one of its five commissioned
-- salespeople) is not deleted: refusal 50013. A trigger of its own beside the catalogue's, which
-- keeps its other refusals; it runs first (triggers run in name order), so an order is told
-- before the units and plans.
CREATE FUNCTION v_agente_baja_pedidos() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_pedido
              WHERE agente = OLD.nume OR OLD.nume IN (vendedo1, vendedo2, vendedo3, vendedo4, vendedo5)) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5013', MESSAGE = '50013';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_agente_baja_pedidos BEFORE DELETE ON v_agente
  FOR EACH ROW EXECUTE FUNCTION v_agente_baja_pedidos();
