-- The add-accessory dialog of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ADDACCESSORY', 'Add Accessory'),
  ('LABEL_FAMILY', 'Family:'),
  ('LABEL_FOUND', 'Found %u'),
  ('MSG_UDMSELFAMFLIST', 'You must pick a family from the families list.'),
  ('MSG_UDMREFEMPTY', 'The Reference could not be empty.'),
  ('MSG_UDMSELACCFLIST', 'You must select an existing accessory from the list.');
INSERT OR IGNORE INTO [AUDIT_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SEARCHBY', 'Search by:');
