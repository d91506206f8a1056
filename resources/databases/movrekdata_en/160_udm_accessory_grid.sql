-- The accessory grid of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_UDMACCUNREADABLE', 'The copied accessories could not be read: nothing was pasted.'),
  ('MSG_UDMACCPICTUREURL', 'A picture must be an http or https address.');
