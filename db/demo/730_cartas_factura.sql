-- Invoice letters for the document reprint: two of the delivered new unit's invoice 7003 (a credit
-- through the maker's finance company and the insurer's copy) and one of the used unit's invoice
-- 8650, which gets its sale order so that its invoice reprints with the customer and amounts
-- (left alone where the demo already has one). The cancelled 7004 has none.
INSERT INTO v_pedido (pedido, factura, fechpedi, fechafac, tipovta, numinv1, numinv2, status, agente, cliente,
                      direcli1, direcli2, ciuclien, telclien, rfc, pneto, iva, total, localida, condpago)
VALUES (1650, 8650, current_date - 32, current_date - 30, 'U', 2, 504, 'F', 12, 'MARIA GONZALEZ RUIZ',
        'CALLE MADERO 318', 'CENTRO', 'LEON', '4777112233', 'GORM-900722-KJ3', 211206.90, 33793.10, 245000, 1,
        'CREDITO BANCARIO A 24 MESES')
ON CONFLICT (tipovta, numinv1, numinv2) DO NOTHING;

INSERT INTO v_carfac (localidad, factura, tipovta, numinv1, numinv2, cliente, atravez, plazo, entregara, gerente,
                      puesto, y_o) VALUES
  (1, 7003, 'N', 1, 953, 'ROBERTO SANCHEZ MARTINEZ', 'KIA FINANCE MEXICO', 36, 'KIA FINANCE MEXICO, S.A. DE C.V.',
   'JORGE RAMIREZ SOTO', 'GERENTE DE VENTAS', ''),
  (1, 7003, 'N', 1, 953, 'ROBERTO SANCHEZ MARTINEZ', '', 0, 'SEGUROS DEL BAJIO, S.A.', 'ELENA TORRES VEGA',
   'GERENTE DE CREDITO', 'Y/O ROBERTO SANCHEZ MARTINEZ'),
  (1, 8650, 'U', 2, 504, 'MARIA GONZALEZ RUIZ', 'BANCO DEL BAJIO', 24, 'BANCO DEL BAJIO, S.A.',
   'JORGE RAMIREZ SOTO', 'GERENTE DE VENTAS', '');
