-- The bulk editor of the corrective measures' implementation and validation data.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('LB_BULKEDITCMVALDATA', 'Bulk edit corrective measures validation data'),
  ('COL_IMPLEMENTATIONSTATUS', 'Implementation Status'),
  ('COL_IMPLEMENTATIONDATE', 'Implementation Date'),
  ('COL_VALIDATIONSTATUS', 'Validation Status'),
  ('COL_VALIDATIONDATE', 'Validation Date'),
  ('LB_OPTIONSEDIT', 'Options to edit'),
  ('TAB_IMPLEMENTATION', 'Implementation'),
  ('LB_EDITSTATE', 'Edit Status'),
  ('LB_EDITDATE', 'Edit Date'),
  ('CHK_USEDEFAULTDATE', 'Use default date');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_CM', 'Corrective Measure');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_MODIFY', 'Modify');
