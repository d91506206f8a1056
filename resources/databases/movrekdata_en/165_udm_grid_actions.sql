-- The product grid's cell actions in the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MNU_REMOVEPLDATA', 'Remove PL data'),
  ('MSG_ENTERVALIDURL', 'You must enter a valid URL here!');
