-- English texts of the PL tree tab's templates, XML export and library loads.

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_LIB_INFO', 'To load data you must select a node of the following type:' || char(10) || 'Safety function, Channel, or Block');
