-- The cabinet editor and the PLC parameter mapping tool of the requirements matrix tab.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('LABEL_BKCOLOR', 'Background color:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('MSG_CONTAINERCOPYZONE', 'Do you want to place the contained elements in the same zone?');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('DLG_ELPLCMAPPING', 'Element PLC parameters mapping tool');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('LABEL_ELHASPLCP', '2.- If the element already has PLC parameters:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES ('LABEL_OVERWPLC', 'Overwrite current parameters');
