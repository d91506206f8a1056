-- Texts of the validation report frame and of the measure validation workbook.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
   ('RPT_PAGENUM', 'Page %s of'),
   ('XLS_SHEETNAME', 'Corrective Measures'),
   ('XLS_COLVAL', 'Validated');
