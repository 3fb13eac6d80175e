-- Open MySales leads of the Leon dealer for the MySales window: two persons and a company, and
-- a lead already closed on the maker's side, which the window never lists. The leads ask for this
-- year's models (the closed one for last year's).
INSERT INTO kia_api_mslead (dealercode, leadid, leadopendate, customertype, firstname, lastname1, lastname2,
                            companyname, salesconsultantname, modelcode, version, modelyear, baseprice,
                            gapinsurancecost, accessorycost, downpayment, tradeinvalue, status) VALUES
  ('K0412', 'MS-24-000118', current_date - 20, 'P', 'JUAN', 'PEREZ', 'LOPEZ', '', 'LAURA MENDEZ ORTIZ',
   'RIO', 'RIO SEDAN LX TM', extract(year FROM current_date)::int, 329900, 8500, 4200, 65980, 0, 'N'),
  ('K0412', 'MS-24-000131', current_date - 12, 'M', '', '', '', 'TRANSPORTES DEL BAJIO SA DE CV',
   'LAURA MENDEZ ORTIZ', 'SPORTAGE', 'SPORTAGE EX AT', extract(year FROM current_date)::int,
   589900, 14200, 0, 117980, 150000, 'N'),
  ('K0412', 'MS-24-000140', current_date - 3, 'P', 'ANA', 'RUIZ', 'SOTO', '', 'LAURA MENDEZ ORTIZ',
   'SOLUTO', 'SOLUTO LX TM', extract(year FROM current_date)::int, 289900, 7600, 2500, 57980, 45000, 'N'),
  ('K0412', 'MS-24-000097', current_date - 40, 'P', 'PEDRO', 'GOMEZ', 'DIAZ', '', 'LAURA MENDEZ ORTIZ',
   'RIO', 'RIO HB LX TM', extract(year FROM current_date)::int - 1, 309900, 0, 0, 61980, 0, 'C');
