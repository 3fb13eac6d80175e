-- The base price and the new-car tax (ISAN) of a new unit in a quotation. The quotation calls
-- each with four positional values: an amount, the model's vehicle type (v_modelo.tipo), the
-- result (sent as 0 and read back as an amount) and the model's origin (v_modelo.proce).
--
-- These two are stand-ins, not the legal tariff: the base price is the price net of IVA as given,
-- and the ISAN a flat 2 % of the base price. A dealership's database may replace either with its
-- own rule (the tax tables, the vehicle type, the origin); the program relies only on the four
-- parameters in this order, the third carrying the result back, never Null.

-- The base price of a unit from its price net of IVA: here the same amount.
CREATE FUNCTION v_calculo_pbase(p_precio numeric, p_tipo text, INOUT p_resultado numeric(19,4), p_proce text)
LANGUAGE plpgsql AS $$
BEGIN
  p_resultado := p_precio;
END;
$$;

-- The ISAN of a base price: here 2 % of it, rounded to four decimals with a tie going to the even
-- digit (exact for a base price in cents, which the quotation always passes).
CREATE FUNCTION v_calculo_isan(p_base numeric, p_tipo text, INOUT p_resultado numeric(19,4), p_proce text)
LANGUAGE plpgsql AS $$
DECLARE
  escalado numeric := p_base * 0.02 * 10000;
  entero   numeric := floor(escalado);
  resto    numeric := escalado - entero;
BEGIN
  IF resto > 0.5 OR (resto = 0.5 AND mod(entero, 2) <> 0) THEN
    entero := entero + 1;
  END IF;
  p_resultado := round(entero / 10000, 4);
END;
$$;
