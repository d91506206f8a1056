-- The component-library tools of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_XREFAMOUNT', 'Added %u PL references to existing products.'),
  ('LABEL_UDMXCHGPLSOURCESINFO', 'Choose for each library origin the loaded library whose devices its products are to take their PL data from. Products whose device the new library lacks keep their PL data.');
