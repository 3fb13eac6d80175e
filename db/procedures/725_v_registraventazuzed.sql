-- The hand-over of a delivered sale to the outside prospect system (ZUZED). This database keeps
-- a stand-in: the sale of invoice p_factura at branch p_localidad is recorded once in
-- v_ventaszuzed with its unit and the prospect of its plan, where the prospect system collects
-- it. p_origen is carried by the call and not used here. The reply (p_respuesta, sent empty):
--   ''                     recorded now
--   'VENTA YA REGISTRADA'  recorded by an earlier call (not an error: nothing changes)
--   'E-FACTURA NO EXISTE'  no such invoice at that branch
--   'E-SIN PROSPECTO'      the invoice has no plan with a prospect
-- A reply starting with "E" is an error the caller shows.
CREATE FUNCTION v_registraventazuzed(p_localidad smallint, p_factura integer, p_origen smallint,
                                     INOUT p_respuesta text)
LANGUAGE plpgsql AS $$
DECLARE
  fac v_fact_f%ROWTYPE;
  prospecto integer;
BEGIN
  SELECT * INTO fac FROM v_fact_f WHERE factura = p_factura AND localida = p_localidad;
  IF NOT FOUND THEN
    p_respuesta := 'E-FACTURA NO EXISTE';
    RETURN;
  END IF;
  IF EXISTS (SELECT 1 FROM v_ventaszuzed WHERE factura = p_factura AND localidad = p_localidad) THEN
    p_respuesta := 'VENTA YA REGISTRADA';
    RETURN;
  END IF;
  SELECT z.idprospecto INTO prospecto FROM v_zentrolia z WHERE z.numope = fac.numplan;
  IF coalesce(prospecto, 0) = 0 THEN
    p_respuesta := 'E-SIN PROSPECTO';
    RETURN;
  END IF;
  INSERT INTO v_ventaszuzed (localidad, factura, tipovta, numinv1, numinv2, idprospecto)
  VALUES (p_localidad, p_factura, fac.tipovta, fac.numinv1, fac.numinv2, prospecto)
  ON CONFLICT (factura, localidad) DO NOTHING;
  p_respuesta := CASE WHEN FOUND THEN '' ELSE 'VENTA YA REGISTRADA' END;
END;
$$;
