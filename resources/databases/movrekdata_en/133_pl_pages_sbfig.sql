-- Texts of the subsystem MTTFd page that the shared PL texts lack.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES ('IDC_STATICSHORTESTPERIOD', 'Shortest period of operation:');
