-- The hazard table's context menu: the question before every hazard's applicable state changes.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASKCONFIRMCH_ASTATE', 'Change the applicable state of every hazard in the table?');
