-- The element information dialog of the requirements matrix and its data actions.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('CAPTION_ELEMENTDLG', 'Element information'),
  ('LABEL_COLOR', 'Label Color:'),
  ('BT_PLCCFG', 'PLC Configuration'),
  ('BT_VALCFG', 'Validation Configuration'),
  ('LABEL_VALIDATIONS', 'Validation and configuration:'),
  ('DLG_TRIGEREDSF', 'Triggered Functions'),
  ('MSG_ERROR_IDRANGE', 'The specified element identifier is outside the allowed range, please enter a new one.'),
  ('MSG_ERROR_IDEXISTS', 'The specified element identifier already exists, please enter a new one.'),
  ('MSG_ERR_ELID_REFINPL', 'The element is used in PL Diagram, identifier of elements with attached subsystems could not be changed.'),
  ('MSG_ERROR_MAXIDINPUT', 'WARNING: The specified id ''%d'' is the maximun allowed Id for this element type.' || char(10) || 'If you use this Id you''ll not be able to add more elements of this type.' || char(10) || 'Do you want to continue?'),
  ('MSG_ERRNOPLC', 'You must create a PLC element before editing element parameters.');
