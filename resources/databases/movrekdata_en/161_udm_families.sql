-- The accessory families dialog of the product database manager.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_UDMFAMSAVEERR', 'The accessory families could not be saved, nothing was changed:' || char(10) || '%s');
