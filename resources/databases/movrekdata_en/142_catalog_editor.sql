-- The safety-solution catalog editor and its device editor.
INSERT INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_BROWSECATALOG', 'Browse for Catalog (click on folder button to load catalog file):'),
  ('LABEL_CATALOGPROP', 'Catalog Properties:'),
  ('LABEL_NUMDEV', 'Num. Of Devices:'),
  ('BT_NEWCAT', 'New Catalog'),
  ('LABEL_DEVONCAT', 'Devices on current Catalog:'),
  ('LABEL_EXPTOFOLDER', 'Export catalog to folder:'),
  ('MSG_ERRCATFILE', 'Could not load the catalog file, it is not a valid catalog:
%s'),
  ('LABEL_CATID', 'Catalog ID:'),
  ('LABEL_MODELS', 'Model/s:'),
  ('LABEL_SELIMAGE', 'Select Image file:'),
  ('LABEL_DEVESOL', 'Device Embedded Safety Solutions:'),
  ('LABEL_CATVALTXT', 'To edit/delete validations right click on item solution and choose option on the context menu.
To edit solution parameters double click on solution item.');
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('RADIO_SELFILEFROMFILE', 'Select a picture file'),
  ('LABEL_LANGUAGE', 'Language:');
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_CATALOG', 'Catalog'),
  ('LABEL_NORM', 'Normative:');
