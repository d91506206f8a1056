-- The product rows copied between product databases and the product list's documentation links.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_UDMROWSUNREADABLE', 'The copied product rows could not be read: nothing was pasted.'),
  ('MSG_UDMLINKREFUSED', 'Only web addresses (http, https) and existing document files are opened:');
