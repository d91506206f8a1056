-- The application's loaders of PL data from products of the product databases.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_UDMCATBELOWREQ', 'The selected category does not match the required category, selected category is below required.');
