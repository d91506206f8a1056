-- The requirements matrix tab: its caption and the questions of its view.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('TAB_NAME', 'SRS Layout Matrix'),
  ('MSG_ASKDELLALLLINKS', 'Are you sure you want to delete all the links on the layout?' || char(10) || char(10)
     || 'Note: This will also delete the Safety Function References and the Step by Step Validations');

-- The requirements matrix view's context menu (menu 140).
INSERT OR IGNORE INTO [RODEDEZAV_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (140, 0, -1, 'Context'),
  (-1, 0, 140, 'Link'),
  (32773, -1, -1, 'Link to element'),
  (32793, -1, -1, 'Copy from element...'),
  (32780, -1, 140, 'Select link'),
  (32785, -1, 140, 'Copy Selection'),
  (32786, -1, 140, 'Paste Selection'),
  (32915, -1, 140, 'Make same size'),
  (32794, -1, 140, 'Select'),
  (32784, -1, 140, 'Select Zone'),
  (32782, -1, 140, 'Edit Links'),
  (32799, -1, 140, 'Change Symbol'),
  (32811, -1, 140, 'Graphic propierties'),
  (32823, -1, 140, 'Delete'),
  (32783, -1, 140, 'Load background image...'),
  (32865, -1, 140, 'Save background Image...'),
  (32776, -1, 140, 'Generate Layout');
