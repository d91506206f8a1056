-- The template definition of the audit tab: the texts it shows beyond those the code gives.
INSERT OR IGNORE INTO [AUDIT_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSGBOX_ENTERNUMBER', 'Please enter a number.');
