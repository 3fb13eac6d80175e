-- The unit's sale order and its invoice, as the suite's billing module keeps them. These are the
-- desk's own stand-ins: a dealership's database may replace them with its billing module's, and the
-- program relies only on their names, the positions and kinds of their values and their outputs.
-- Each runs as one statement, so it is whole or nothing, and joins the caller's transaction.

-- The 123 values of an order's save, in the record's order and kinds: a function takes at most
-- 100 arguments, so the save takes them as one row of this type, position n its n-th field.
CREATE TYPE v_valores_pedido AS (
  tipovta text, numinv1 smallint, numinv2 integer, pedido integer, ordenvta integer, factura integer,
  presnume smallint, presalfa text, presenta text, fechpedi text, fechafac text, tipocomi text, status text,
  agente smallint, condpago text, observac text, cliente text, direcli1 text, direcli2 text, ciuclien text,
  telclien text, aval text, direava1 text, direava2 text, ciudaval text, teleaval text, p_basev numeric,
  e_opciv numeric, descuent numeric, pneto numeric, acondicv numeric, trasladv numeric, imptov numeric,
  adic1 smallint, desc1 text, pven1 numeric, adic2 smallint, desc2 text, pven2 numeric, adic3 smallint,
  desc3 text, pven3 numeric, adic4 smallint, desc4 text, pven4 numeric, adic5 smallint, desc5 text,
  pven5 numeric, adic6 smallint, desc6 text, pven6 numeric, piva real, ivaconta numeric, pcontado numeric,
  interese numeric, regcontr numeric, cobranza numeric, apercred numeric, ivacredi numeric, pconcred numeric,
  anticipo numeric, contado numeric, recusada text, uniusada numeric, numdcto1 integer, valdcto1 numeric,
  impdcto1 numeric, numdcto2 integer, valdcto2 numeric, impdcto2 numeric, numdcto3 integer, valdcto3 numeric,
  impdcto3 numeric, fech1erv text, pgdoydeb numeric, tenencia numeric, placas numeric, tramitac numeric,
  accesori numeric, otrocon1 text, impotro1 numeric, otrocon2 text, impotro2 numeric, pagadici numeric,
  impresa text, localida smallint, statuspe text, vendedo1 smallint, comvend1 numeric, vendedo2 smallint,
  comvend2 numeric, vendedo3 smallint, comvend3 numeric, vendedo4 smallint, comvend4 numeric,
  vendedo5 smallint, comvend5 numeric, ivadesgl text, vtaprov text, porcont real, totdoc smallint,
  porint numeric, factor numeric, rfc text, clacli text, refer text, banco text, pagaini integer,
  pagafin integer, carfac integer, tpcambio numeric, cp text, firma text, pdis1 numeric, pdis2 numeric,
  pdis3 numeric, pdis4 numeric, pdis5 numeric, pdis6 numeric, comadic numeric, iespconta double precision,
  piesp double precision, iesp double precision);

-- Saves the order of a unit from the 123 values of the record: inserts the unit's order or
-- rewrites every column sent. The total, the VAT, the subtotal and the four texts of the trade-in
-- unit are not sent: they keep their values, or take their defaults on insert. The six discounts
-- (pdis1 to pdis6) and the additional commission are taken and not stored; the three dates come as
-- 'dd/mm/yyyy' texts. A save never moves an order into or out of "F": only the invoicing and its
-- cancellation do. So an order at "F", or a record sending "F", keeps the order's status, invoice
-- number and invoice date: a record loaded before the invoicing holds the order's old ones, and a
-- record loaded before the cancellation still holds "F" and the cancelled invoice. A new order sent
-- at "F" takes the table's defaults for those three. The order's status is read only by the one
-- statement that writes the order, which waits for a desk holding the order (invoicing it,
-- cancelling its invoice, or writing it, a new one too) and decides on the order as that desk
-- committed it.
CREATE FUNCTION v_guarda_pedido_unidad(v v_valores_pedido)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_envia_f boolean := coalesce(v.status::citext = 'F', false);
BEGIN
  INSERT INTO v_pedido (
    tipovta, numinv1, numinv2, pedido, ordenvta, factura, presnume, presalfa, presenta, fechpedi, fechafac,
    tipocomi, status, agente, condpago, observac, cliente, direcli1, direcli2, ciuclien, telclien, aval,
    direava1, direava2, ciudaval, teleaval, p_basev, e_opciv, descuent, pneto, acondicv, trasladv, imptov,
    adic1, desc1, pven1, adic2, desc2, pven2, adic3, desc3, pven3, adic4, desc4, pven4, adic5, desc5, pven5,
    adic6, desc6, pven6, piva, ivaconta, pcontado, interese, regcontr, cobranza, apercred, ivacredi, pconcred,
    anticipo, contado, recusada, uniusada, numdcto1, valdcto1, impdcto1, numdcto2, valdcto2, impdcto2,
    numdcto3, valdcto3, impdcto3, fech1erv, pgdoydeb, tenencia, placas, tramitac, accesori, otrocon1, impotro1,
    otrocon2, impotro2, pagadici, impresa, localida, statuspe, vendedo1, comvend1, vendedo2, comvend2,
    vendedo3, comvend3, vendedo4, comvend4, vendedo5, comvend5, ivadesgl, vtaprov, porcont, totdoc, porint,
    factor, rfc, clacli, refer, banco, pagaini, pagafin, carfac, tpcambio, cp, firma, iespconta, piesp, iesp)
  VALUES (
    v.tipovta, v.numinv1, v.numinv2, v.pedido, v.ordenvta, CASE WHEN v_envia_f THEN 0 ELSE v.factura END,
    v.presnume, v.presalfa, v.presenta, to_date(v.fechpedi, 'DD/MM/YYYY'),
    CASE WHEN v_envia_f THEN current_date ELSE to_date(v.fechafac, 'DD/MM/YYYY') END, v.tipocomi,
    CASE WHEN v_envia_f THEN '' ELSE v.status END, v.agente,
    v.condpago, v.observac, v.cliente, v.direcli1, v.direcli2, v.ciuclien, v.telclien, v.aval, v.direava1,
    v.direava2, v.ciudaval, v.teleaval, v.p_basev, v.e_opciv, v.descuent, v.pneto, v.acondicv, v.trasladv,
    v.imptov, v.adic1, v.desc1, v.pven1, v.adic2, v.desc2, v.pven2, v.adic3, v.desc3, v.pven3, v.adic4,
    v.desc4, v.pven4, v.adic5, v.desc5, v.pven5, v.adic6, v.desc6, v.pven6, v.piva, v.ivaconta, v.pcontado,
    v.interese, v.regcontr, v.cobranza, v.apercred, v.ivacredi, v.pconcred, v.anticipo, v.contado, v.recusada,
    v.uniusada, v.numdcto1, v.valdcto1, v.impdcto1, v.numdcto2, v.valdcto2, v.impdcto2, v.numdcto3, v.valdcto3,
    v.impdcto3, to_date(v.fech1erv, 'DD/MM/YYYY'), v.pgdoydeb, v.tenencia, v.placas, v.tramitac, v.accesori,
    v.otrocon1, v.impotro1, v.otrocon2, v.impotro2, v.pagadici, v.impresa, v.localida, v.statuspe, v.vendedo1,
    v.comvend1, v.vendedo2, v.comvend2, v.vendedo3, v.comvend3, v.vendedo4, v.comvend4, v.vendedo5, v.comvend5,
    v.ivadesgl, v.vtaprov, v.porcont, v.totdoc, v.porint, v.factor, v.rfc, v.clacli, v.refer, v.banco,
    v.pagaini, v.pagafin, v.carfac, v.tpcambio, v.cp, v.firma, v.iespconta, v.piesp, v.iesp)
  ON CONFLICT (tipovta, numinv1, numinv2) DO UPDATE SET
    pedido = EXCLUDED.pedido, ordenvta = EXCLUDED.ordenvta,
    factura = CASE WHEN v_pedido.status = 'F' OR v_envia_f THEN v_pedido.factura ELSE EXCLUDED.factura END,
    presnume = EXCLUDED.presnume, presalfa = EXCLUDED.presalfa, presenta = EXCLUDED.presenta,
    fechpedi = EXCLUDED.fechpedi,
    fechafac = CASE WHEN v_pedido.status = 'F' OR v_envia_f THEN v_pedido.fechafac ELSE EXCLUDED.fechafac END,
    tipocomi = EXCLUDED.tipocomi,
    status = CASE WHEN v_pedido.status = 'F' OR v_envia_f THEN v_pedido.status ELSE EXCLUDED.status END,
    agente = EXCLUDED.agente, condpago = EXCLUDED.condpago,
    observac = EXCLUDED.observac, cliente = EXCLUDED.cliente, direcli1 = EXCLUDED.direcli1,
    direcli2 = EXCLUDED.direcli2, ciuclien = EXCLUDED.ciuclien, telclien = EXCLUDED.telclien,
    aval = EXCLUDED.aval, direava1 = EXCLUDED.direava1, direava2 = EXCLUDED.direava2,
    ciudaval = EXCLUDED.ciudaval, teleaval = EXCLUDED.teleaval, p_basev = EXCLUDED.p_basev,
    e_opciv = EXCLUDED.e_opciv, descuent = EXCLUDED.descuent, pneto = EXCLUDED.pneto,
    acondicv = EXCLUDED.acondicv, trasladv = EXCLUDED.trasladv, imptov = EXCLUDED.imptov,
    adic1 = EXCLUDED.adic1, desc1 = EXCLUDED.desc1, pven1 = EXCLUDED.pven1, adic2 = EXCLUDED.adic2,
    desc2 = EXCLUDED.desc2, pven2 = EXCLUDED.pven2, adic3 = EXCLUDED.adic3, desc3 = EXCLUDED.desc3,
    pven3 = EXCLUDED.pven3, adic4 = EXCLUDED.adic4, desc4 = EXCLUDED.desc4, pven4 = EXCLUDED.pven4,
    adic5 = EXCLUDED.adic5, desc5 = EXCLUDED.desc5, pven5 = EXCLUDED.pven5, adic6 = EXCLUDED.adic6,
    desc6 = EXCLUDED.desc6, pven6 = EXCLUDED.pven6, piva = EXCLUDED.piva, ivaconta = EXCLUDED.ivaconta,
    pcontado = EXCLUDED.pcontado, interese = EXCLUDED.interese, regcontr = EXCLUDED.regcontr,
    cobranza = EXCLUDED.cobranza, apercred = EXCLUDED.apercred, ivacredi = EXCLUDED.ivacredi,
    pconcred = EXCLUDED.pconcred, anticipo = EXCLUDED.anticipo, contado = EXCLUDED.contado,
    recusada = EXCLUDED.recusada, uniusada = EXCLUDED.uniusada, numdcto1 = EXCLUDED.numdcto1,
    valdcto1 = EXCLUDED.valdcto1, impdcto1 = EXCLUDED.impdcto1, numdcto2 = EXCLUDED.numdcto2,
    valdcto2 = EXCLUDED.valdcto2, impdcto2 = EXCLUDED.impdcto2, numdcto3 = EXCLUDED.numdcto3,
    valdcto3 = EXCLUDED.valdcto3, impdcto3 = EXCLUDED.impdcto3, fech1erv = EXCLUDED.fech1erv,
    pgdoydeb = EXCLUDED.pgdoydeb, tenencia = EXCLUDED.tenencia, placas = EXCLUDED.placas,
    tramitac = EXCLUDED.tramitac, accesori = EXCLUDED.accesori, otrocon1 = EXCLUDED.otrocon1,
    impotro1 = EXCLUDED.impotro1, otrocon2 = EXCLUDED.otrocon2, impotro2 = EXCLUDED.impotro2,
    pagadici = EXCLUDED.pagadici, impresa = EXCLUDED.impresa, localida = EXCLUDED.localida,
    statuspe = EXCLUDED.statuspe, vendedo1 = EXCLUDED.vendedo1, comvend1 = EXCLUDED.comvend1,
    vendedo2 = EXCLUDED.vendedo2, comvend2 = EXCLUDED.comvend2, vendedo3 = EXCLUDED.vendedo3,
    comvend3 = EXCLUDED.comvend3, vendedo4 = EXCLUDED.vendedo4, comvend4 = EXCLUDED.comvend4,
    vendedo5 = EXCLUDED.vendedo5, comvend5 = EXCLUDED.comvend5, ivadesgl = EXCLUDED.ivadesgl,
    vtaprov = EXCLUDED.vtaprov, porcont = EXCLUDED.porcont, totdoc = EXCLUDED.totdoc, porint = EXCLUDED.porint,
    factor = EXCLUDED.factor, rfc = EXCLUDED.rfc, clacli = EXCLUDED.clacli, refer = EXCLUDED.refer,
    banco = EXCLUDED.banco, pagaini = EXCLUDED.pagaini, pagafin = EXCLUDED.pagafin, carfac = EXCLUDED.carfac,
    tpcambio = EXCLUDED.tpcambio, cp = EXCLUDED.cp, firma = EXCLUDED.firma, iespconta = EXCLUDED.iespconta,
    piesp = EXCLUDED.piesp, iesp = EXCLUDED.iesp;
END;
$$;

-- The number of the unit's active invoice, found among the unit invoices by the unit's key,
-- whatever its order says (the latest, should it hold more than one); Null when it has none.
CREATE FUNCTION v_pedido_factura_activa(p_tipovta text, p_numinv1 smallint, p_numinv2 integer)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT f.factura FROM v_fact_f f
   WHERE f.tipovta = p_tipovta::citext AND f.numinv1 = p_numinv1 AND f.numinv2 = p_numinv2 AND f.status = 'F'
   ORDER BY f.fecha DESC, f.factura DESC
   LIMIT 1;
$$;

-- Locks the unit's order for a change `p_accion` ("Cerrar", "Eliminar") and refuses it, naming the
-- invoice, when the unit has an active invoice. False when the unit has no order.
CREATE FUNCTION v_pedido_bloquea_sin_factura(p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_accion text)
RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  v_factura integer;
BEGIN
  PERFORM FROM v_pedido
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2
     FOR UPDATE;
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  v_factura := v_pedido_factura_activa(p_tipovta, p_numinv1, p_numinv2);
  IF v_factura IS NOT NULL THEN
    RAISE EXCEPTION 'La Unidad ya está Facturada con la Factura Num. %. No se puede % el Pedido', v_factura, p_accion;
  END IF;
  RETURN true;
END;
$$;

-- Closes the unit's order: the order "C" and the unit "P", with a closed sale order (the used
-- units for sale type "U", else the new units). A unit without an order changes nothing. A unit
-- with an active invoice is refused and nothing is written: it stays invoiced.
CREATE FUNCTION v_cierra_pedido_unidad(p_tipovta text, p_numinv1 smallint, p_numinv2 integer)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT v_pedido_bloquea_sin_factura(p_tipovta, p_numinv1, p_numinv2, 'Cerrar') THEN
    RETURN;
  END IF;
  UPDATE v_pedido SET statuspe = 'C'
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  IF p_tipovta::citext = 'U' THEN
    UPDATE v_usadas SET estado = 'P' WHERE numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  ELSE
    UPDATE v_unidad SET estado = 'P'
     WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  END IF;
END;
$$;

-- Opens the unit's order again for changes: the order "A". The unit keeps its state.
CREATE FUNCTION v_actualiza_pedido(p_tipovta text, p_numinv1 smallint, p_numinv2 integer)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE v_pedido SET statuspe = 'A'
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
END;
$$;

-- Deletes the unit's order. The order of a unit with an active invoice is refused and kept: the
-- invoice's reprint reads its customer and amounts there.
CREATE FUNCTION v_elimina_pedido(p_tipovta text, p_numinv1 smallint, p_numinv2 integer)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF v_pedido_bloquea_sin_factura(p_tipovta, p_numinv1, p_numinv2, 'Eliminar') THEN
    DELETE FROM v_pedido WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  END IF;
END;
$$;

-- Invoices a unit from its order, from the 41 values of the record and the caller (dates as date
-- values), and gives back a message and the invoice number. The order takes the next number of
-- v_fact_f_factura that its branch does not already hold, p_fech as its invoice date and status
-- "F"; the unit becomes "F" (the used units for sale type "U", else the new units) and gets its
-- invoice row: the order's branch and plan, the branch's series, dated p_fech, active and not
-- delivered. The message comes back empty. A unit without an order, or with an active invoice
-- (whatever its order says), is refused with a message and number 0, and nothing is written. Two
-- desks invoicing at once take their turns, so that each invoice gets a number of its own. The
-- other values are the billing module's and are not stored here.
CREATE FUNCTION v_factura_unidad(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_agente smallint, p_observac text, p_tipocomi text,
  p_clacli text, p_cliente text, p_direcli1 text, p_direcli2 text, p_ciuclien text, p_telclien text, p_cp text,
  p_rfc text, p_cambio numeric, p_marcausa text, p_modelous text, p_colorusa text, p_noserusa text,
  p_fech timestamp, p_ivadesgl text, p_firma text, p_vtaprov text, p_localida smallint, p_condpago text,
  p_banco text, p_area text, p_pagadici numeric, p_fech1erv timestamp, p_usuario text, p_numdcto1 integer,
  p_numdcto2 integer, p_numdcto3 integer, p_impdcto1 numeric, p_impdcto2 numeric, p_impdcto3 numeric,
  p_valdcto1 numeric, p_valdcto2 numeric, p_valdcto3 numeric, p_anticipo numeric, p_total numeric,
  INOUT p_mensaje text, INOUT p_factura integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_orden v_pedido%ROWTYPE;
  v_activa integer;
  v_serie citext;
BEGIN
  SELECT * INTO v_orden FROM v_pedido
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2
     FOR UPDATE;
  IF NOT FOUND THEN
    p_mensaje := 'La Unidad ' || p_tipovta || '-' || p_numinv1 || '/' || p_numinv2
                 || ' no tiene Pedido. No se puede Facturar';
    p_factura := 0;
    RETURN;
  END IF;
  v_activa := v_pedido_factura_activa(p_tipovta, p_numinv1, p_numinv2);
  IF v_activa IS NOT NULL THEN
    p_mensaje := 'La Unidad ya está Facturada con la Factura Num. ' || v_activa;
    p_factura := 0;
    RETURN;
  END IF;
  -- Desks invoicing at once take their turns from here: the second waits, holding no number, until
  -- the first has committed or rolled back, and then sees its invoice among the branch's.
  PERFORM pg_advisory_xact_lock(720, 0);
  -- When the sequence's next number is taken at the branch, the first free one after it is found
  -- in one reading of the invoice keys from there (the first taken number whose successor is free
  -- at the branch) and the sequence moves there: only forward, and only under the lock.
  p_factura := nextval('v_fact_f_factura');
  IF EXISTS (SELECT 1 FROM v_fact_f WHERE factura = p_factura AND localida = v_orden.localida) THEN
    SELECT k.n + 1 INTO p_factura
      FROM (SELECT f.factura AS n, lead(f.factura) OVER (ORDER BY f.factura) AS siguiente
              FROM v_fact_f f WHERE f.localida = v_orden.localida AND f.factura >= p_factura) k
     WHERE k.siguiente IS DISTINCT FROM k.n + 1
     ORDER BY k.n
     LIMIT 1;
    IF p_factura > currval('v_fact_f_factura') THEN
      PERFORM setval('v_fact_f_factura', p_factura);
    END IF;
  END IF;
  UPDATE v_pedido SET factura = p_factura, fechafac = p_fech, status = 'F'
   WHERE tipovta = v_orden.tipovta AND numinv1 = v_orden.numinv1 AND numinv2 = v_orden.numinv2;
  IF v_orden.tipovta = 'U' THEN
    UPDATE v_usadas SET estado = 'F' WHERE numinv1 = v_orden.numinv1 AND numinv2 = v_orden.numinv2;
  ELSE
    UPDATE v_unidad SET estado = 'F'
     WHERE tipovta = v_orden.tipovta AND numinv1 = v_orden.numinv1 AND numinv2 = v_orden.numinv2;
  END IF;
  SELECT coalesce(seriecfd, '') INTO v_serie FROM v_locali WHERE clave = v_orden.localida;
  v_serie := coalesce(v_serie, '');
  INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, fecha, status, entregado,
                        foliofiscal, numplan)
  VALUES (p_factura, v_orden.localida, v_orden.tipovta, v_orden.numinv1, v_orden.numinv2, v_serie,
          p_fech::date, 'F', 'N', CASE WHEN v_serie = '' THEN p_factura::text ELSE v_serie || '-' || p_factura END,
          v_orden.pedido);
  p_mensaje := '';
END;
$$;

-- Cancels the unit's invoice p_factura, from the 58 values of the record and the caller (dates as
-- date values), and gives back a message: empty when done. Only the unit's active invoice, found
-- among the unit invoices by the unit's key whatever its order says, is cancelled, once: the order
-- and its invoice row "C", the row with the credit note's date (p_fecnota) and who authorised it
-- (p_autorizo). Another number, a unit without an order or a unit with no active invoice (its
-- invoice already cancelled) is refused with a message, and nothing is written. The other values
-- are the billing module's and are not stored here.
CREATE FUNCTION v_cancela_factura_unidad(
  p_emite text, p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_cliente text, p_direcli1 text,
  p_direcli2 text, p_ciuclien text, p_elaboro text, p_autorizo text, p_total numeric, p_subtotal numeric,
  p_piva real, p_iva numeric, p_anticipo numeric, p_contado numeric, p_uniusada numeric, p_imptov numeric,
  p_pcontado numeric, p_interese numeric, p_regcontr numeric, p_cobranza numeric, p_apercred numeric,
  p_calcsi numeric, p_vtaprov text, p_tipocomi text, p_clacli text, p_condpago text, p_totdoc smallint,
  p_localida smallint, p_ivadesgl text, p_factura integer, p_adic1 smallint, p_pven1 numeric, p_adic2 smallint,
  p_pven2 numeric, p_adic3 smallint, p_pven3 numeric, p_adic4 smallint, p_pven4 numeric, p_adic5 smallint,
  p_pven5 numeric, p_adic6 smallint, p_pven6 numeric, p_pneto numeric, p_descuent numeric, p_acondicv numeric,
  p_trasladv numeric, p_agente smallint, p_costpol numeric, p_ivacredi numeric, p_cp text, p_telclien text,
  p_pagadici numeric, p_fechafac timestamp, p_folio integer, p_usuario text, p_fecnota timestamp,
  INOUT p_mensaje text)
LANGUAGE plpgsql AS $$
DECLARE
  v_orden v_pedido%ROWTYPE;
  v_activa integer;
BEGIN
  SELECT * INTO v_orden FROM v_pedido
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2
     FOR UPDATE;
  IF NOT FOUND THEN
    p_mensaje := 'La Unidad ' || p_tipovta || '-' || p_numinv1 || '/' || p_numinv2
                 || ' no tiene Pedido. No se puede Cancelar la Factura';
    RETURN;
  END IF;
  v_activa := v_pedido_factura_activa(p_tipovta, p_numinv1, p_numinv2);
  IF v_activa IS NULL THEN
    IF EXISTS (SELECT 1 FROM v_fact_f
                WHERE factura = p_factura AND tipovta = v_orden.tipovta AND numinv1 = v_orden.numinv1
                  AND numinv2 = v_orden.numinv2) THEN
      p_mensaje := 'La Factura Num. ' || p_factura || ' ya está Cancelada';
    ELSE
      p_mensaje := 'La Unidad ' || p_tipovta || '-' || p_numinv1 || '/' || p_numinv2
                   || ' no tiene Factura Activa. No se puede Cancelar la Factura';
    END IF;
    RETURN;
  END IF;
  IF v_activa IS DISTINCT FROM p_factura THEN
    p_mensaje := 'La Factura Num. ' || coalesce(p_factura::text, '') || ' no es la de la Unidad. No se puede Cancelar';
    RETURN;
  END IF;
  UPDATE v_pedido SET status = 'C'
   WHERE tipovta = v_orden.tipovta AND numinv1 = v_orden.numinv1 AND numinv2 = v_orden.numinv2;
  UPDATE v_fact_f SET status = 'C', fechacan = p_fecnota::date, autorizo = coalesce(p_autorizo, '')
   WHERE factura = v_activa AND tipovta = v_orden.tipovta AND numinv1 = v_orden.numinv1
     AND numinv2 = v_orden.numinv2 AND status = 'F';
  p_mensaje := '';
END;
$$;
