-- A version notice of the desk with documents to download (after the notices of the demo plans).

INSERT INTO g_notas_version (modulo, status, fecha, titulo, observaciones, referencias, vigencia, url) VALUES
  ('D', 'A', current_date - 1, 'Carta Responsiva en línea',
   'La solicitud de acceso y su carta se capturan desde el menú Ayudas.', 'Manual de usuario', current_date + 60,
   'https://www.velquor.mx/manuales/zentrolia-carta.pdf');
