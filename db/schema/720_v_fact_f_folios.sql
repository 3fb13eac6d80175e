-- The invoice numbers the desk's billing stand-in (db/procedures/720) issues: past the numbers of
-- the demo's invoices; a number its branch already holds in v_fact_f is passed over.
CREATE SEQUENCE v_fact_f_factura AS integer START 9001;
