-- The PL tree's context menu (menu 170) in the main menu table.
INSERT INTO [MOVREK_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (170, 0, -1, 'PL tree'),
  (32841, -1, 170, 'Add'),
  (32842, -1, 170, 'Delete'),
  (32773, -1, 170, 'Copy'),
  (32775, -1, 170, 'Paste'),
  (32780, -1, 170, 'Move up'),
  (32779, -1, 170, 'Move down'),
  (32782, -1, 170, 'Load from SISTEMA library...'),
  (32787, -1, 170, 'Load from VDMA library...'),
  (32783, -1, 170, 'Save template'),
  (32913, -1, 170, 'Load template'),
  (32914, -1, 170, 'Export to XML');
