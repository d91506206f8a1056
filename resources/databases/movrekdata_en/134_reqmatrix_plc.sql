-- The PLC and safety relay editors: captions, labels and the triggered functions' refusal.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('CAPTION_RELAYPROP', 'Information for Safety Relay');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('LABEL_COLOR', 'Label Color:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('LABEL_MANUPARAM', 'Manufacturer''s Parameters:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('BT_VALCFG', 'Validation Configuration');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('DLG_TRIGEREDSF', 'Triggered Functions');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('MSG_ERRNOLINKEDIOS', 'No IOs are linked to the the element, you must link at least and IOs pair to edit Safety function relations.');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('COL_PARAM', 'Param. Nº');
