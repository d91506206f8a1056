-- Texts of the product database manager window and of the open-database picker that have no
-- built-in English text, and the window's menu (resource 652).
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_UDMPICKLOADEDDB', 'Select a database from the list below:'),
  ('LABEL_UDMDBSON', 'Databases on: %s');

INSERT INTO [UDM_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (652, 0, -1, '&File'),
  (57600, -1, 652, '&New...'),
  (33046, -1, 652, 'Select ACTIVE DB...'),
  (33058, -1, 652, 'Save As...'),
  (33031, -1, 652, 'Disconnect'),
  (652, 1, -1, '&View'),
  (33028, -1, 652, 'Accesories'),
  (33029, -1, 652, 'Products'),
  (33040, -1, 652, 'List Of Accessories'),
  (32932, -1, 652, 'VDMA Browser'),
  (33065, -1, 652, 'Launch SISTEMA'),
  (33035, -1, 652, 'Refresh'),
  (652, 2, -1, '&Tools'),
  (33055, -1, 652, 'Cross VDMA References Wirh Product References'),
  (33056, -1, 652, 'Change VDMA PL Source origins'),
  (33066, -1, 652, 'Import from VDMA Library'),
  (33069, -1, 652, 'Check for database updates...'),
  (33072, -1, 652, 'Product Image Search');
