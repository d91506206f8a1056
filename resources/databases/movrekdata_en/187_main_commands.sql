-- What the main menu's search for updates tells the user.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_SEARCHUPDATES', 'This is Qentar %s.
New versions are published on the Qentar web site. Do you want to open it now?');
