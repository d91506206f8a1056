-- The accessories page of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_UDMASKDELACC', 'You''ve selected %d accesories.' || char(10) || 'Are you sure you want to delete all of them?'),
  ('LABEL_UDMDELETINGREC', 'Deleting record %u of %u...'),
  ('LABEL_NEWLISTNAME', 'Enter new accessory list''s name:'),
  ('MSG_ACCLISTEXISTS', 'A list with that name already exists.'),
  ('MSG_UDMCSVWRITEERR', 'The file could not be written:' || char(10) || '%s');
