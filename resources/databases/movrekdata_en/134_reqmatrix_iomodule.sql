-- The texts of the IO module, IO count and additional IO information dialogs.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ADDIOINFOI', 'Additional I/O information'),
  ('DLG_ADDIOINFOO', 'Additional I/O information'),
  ('XLS_MODULE', 'MODULE'),
  ('XLS_SLOT', 'SLOT'),
  ('LABEL_DIAGRAMS', 'Diagrams:'),
  ('LABEL_FBDTIME', 'Discrepancy Time Between Output and Feedback (ms):'),
  ('DLG_IOCONFIGNUM', 'IO Configuration'),
  ('LBL_NINS', 'Num. Of Inputs:'),
  ('LBL_NOUTS', 'Num. Of Outputs:'),
  ('MSG_REDUCEINPUTS', 'Can not reduce the number of inputs, all inputs are in use, please delete any inputs links before changing this number.'),
  ('MSG_REDUCEOUTPUTS', 'Can not reduce the number of outputs, all outputs are in use, please delete any output links before changing this number.'),
  ('CAPTION_ELEMENTDLG', 'Element information'),
  ('LABEL_COLOR', 'Label Color:'),
  ('MSG_ERROR_IDRANGE', 'The specified element identifier is outside the allowed range, please enter a new one.'),
  ('MSG_ERROR_IDEXISTS', 'The specified element identifier already exists, please enter a new one.'),
  ('MSG_ERROR_MAXIDINPUT', 'WARNING: The specified id ''%d'' is the maximun allowed Id for this element type.' || char(10)
     || 'If you use this Id you''ll not be able to add more elements of this type.' || char(10) || 'Do you want to continue?');
