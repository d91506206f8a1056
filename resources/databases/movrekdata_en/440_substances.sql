-- Occupational exposure limits and biological limit values of chemical agents.
-- VLA-ED-EC: 8-hour (VLA-ED) and short-term, 15 minute (VLA-EC) limits in ppm and mg/m3, -1 where no
--   limit is set. Sources: Commission Directives 2000/39/EC, 2006/15/EC, 2009/161/EU, (EU) 2017/164
--   (indicative limits); Directive 2004/37/EC as amended by (EU) 2019/130, (EU) 2019/983
--   and (EU) 2022/431 (binding limits of benzene, formaldehyde and trichloroethylene; benzene with the
--   limit that applies from April 2026 onwards). CM 1 marks carcinogens and mutagens; CancerCod and
--   MutagenCod the hazard class of Regulation (EC) No 1272/2008 (CLP), Annex VI (codes in
--   COD_CAT_CANCER and COD_CAT_MUT). VLB 1 means biological limit values exist, ID_VLB names their
--   family in VLB.
-- VLB: biological exposure indices, ACGIH TLVs and BEIs (2023 edition); sampling codes in VLB_CODMUESTREO.
-- R-phrases (FrasesR) are withdrawn by the CLP regulation and are left empty.

CREATE TABLE [VLA-ED-EC_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Agente_Quimico TEXT NOT NULL,
  FrasesR TEXT,
  NOTAS TEXT,
  EINECS TEXT,
  CAS TEXT,
  CM INTEGER,
  VLB INTEGER,
  ID_VLB INTEGER,
  CancerCod INTEGER,
  MutagenCod INTEGER,
  "VLA-ED_ppm" REAL,
  "VLA-ED_mg_m3" REAL,
  "VLA-EC_ppm" REAL,
  "VLA-EC_mg_m3" REAL
);
INSERT INTO [VLA-ED-EC_EN] (ID, Agente_Quimico, FrasesR, NOTAS, EINECS, CAS, CM, VLB, ID_VLB, CancerCod, MutagenCod, "VLA-ED_ppm", "VLA-ED_mg_m3", "VLA-EC_ppm", "VLA-EC_mg_m3") VALUES
  (1, 'Acetone', '', '', '200-662-2', '67-64-1', 0, 1, 1, 0, 0, 500.0, 1210.0, -1.0, -1.0),
  (2, 'Ammonia, anhydrous', '', '', '231-635-3', '7664-41-7', 0, 0, -1, 0, 0, 20.0, 14.0, 50.0, 36.0),
  (3, 'Benzene', '', '', '200-753-7', '71-43-2', 1, 1, 2, 1, 2, 0.2, 0.66, -1.0, -1.0),
  (4, 'Butanone (methyl ethyl ketone)', '', '', '201-159-0', '78-93-3', 0, 1, 3, 0, 0, 200.0, 600.0, 300.0, 900.0),
  (5, 'Carbon monoxide', '', '', '211-128-3', '630-08-0', 0, 1, 4, 0, 0, 20.0, 23.0, 100.0, 117.0),
  (6, 'Chlorine', '', '', '231-959-5', '7782-50-5', 0, 0, -1, 0, 0, -1.0, -1.0, 0.5, 1.5),
  (7, 'Cyclohexane', '', '', '203-806-2', '110-82-7', 0, 0, -1, 0, 0, 200.0, 700.0, -1.0, -1.0),
  (8, 'Dichloromethane', '', '', '200-838-9', '75-09-2', 0, 1, 5, 3, 0, 100.0, 353.0, 200.0, 706.0),
  (9, 'Ethyl acetate', '', '', '205-500-4', '141-78-6', 0, 0, -1, 0, 0, 200.0, 734.0, 400.0, 1468.0),
  (10, 'Ethylbenzene', '', '', '202-849-4', '100-41-4', 0, 1, 6, 0, 0, 100.0, 442.0, 200.0, 884.0),
  (11, 'Formaldehyde', '', '', '200-001-8', '50-00-0', 1, 0, -1, 2, 3, 0.3, 0.37, 0.6, 0.74),
  (12, 'n-Hexane', '', '', '203-777-6', '110-54-3', 0, 1, 7, 0, 0, 20.0, 72.0, -1.0, -1.0),
  (13, 'Hydrogen chloride', '', '', '231-595-7', '7647-01-0', 0, 0, -1, 0, 0, 5.0, 8.0, 10.0, 15.0),
  (14, 'Hydrogen cyanide', '', '', '200-821-6', '74-90-8', 0, 0, -1, 0, 0, 0.9, 1.0, 4.5, 5.0),
  (15, 'Hydrogen sulphide', '', '', '231-977-3', '7783-06-4', 0, 0, -1, 0, 0, 5.0, 7.0, 10.0, 14.0),
  (16, 'Methanol', '', '', '200-659-6', '67-56-1', 0, 1, 8, 0, 0, 200.0, 260.0, -1.0, -1.0),
  (17, 'Nitrogen dioxide', '', '', '233-272-6', '10102-44-0', 0, 0, -1, 0, 0, 0.5, 0.96, 1.0, 1.91),
  (18, 'Nitrogen monoxide', '', '', '233-271-0', '10102-43-9', 0, 0, -1, 0, 0, 2.0, 2.5, -1.0, -1.0),
  (19, 'Phenol', '', '', '203-632-7', '108-95-2', 0, 1, 9, 0, 3, 2.0, 8.0, 4.0, 16.0),
  (20, 'Sulphur dioxide', '', '', '231-195-2', '7446-09-5', 0, 0, -1, 0, 0, 0.5, 1.3, 1.0, 2.7),
  (21, 'Tetrachloroethylene', '', '', '204-825-9', '127-18-4', 0, 1, 10, 3, 0, 20.0, 138.0, 40.0, 275.0),
  (22, 'Toluene', '', '', '203-625-9', '108-88-3', 0, 1, 11, 0, 0, 50.0, 192.0, 100.0, 384.0),
  (23, 'Trichloroethylene', '', '', '201-167-4', '79-01-6', 1, 1, 12, 2, 3, 10.0, 54.7, 25.0, 164.1),
  (24, 'Xylene, mixed isomers', '', '', '215-535-7', '1330-20-7', 0, 1, 13, 0, 0, 50.0, 221.0, 100.0, 442.0);

CREATE TABLE [VLB_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  EINECS TEXT,
  CAS TEXT,
  Agente_Quimico TEXT,
  IB TEXT,
  VLB TEXT,
  CodMuestreo INTEGER,
  NOTAS TEXT,
  FrasesR TEXT,
  ID_VLB INTEGER NOT NULL
);
INSERT INTO [VLB_EN] (ID, EINECS, CAS, Agente_Quimico, IB, VLB, CodMuestreo, NOTAS, FrasesR, ID_VLB) VALUES
  (1, '200-662-2', '67-64-1', 'Acetone', 'Acetone in urine', '25 mg/L', 1, '', '', 1),
  (2, '200-753-7', '71-43-2', 'Benzene', 'S-phenylmercapturic acid in urine', '25 µg/g creatinine', 1, '', '', 2),
  (3, '201-159-0', '78-93-3', 'Butanone (methyl ethyl ketone)', 'Methyl ethyl ketone in urine', '2 mg/L', 1, '', '', 3),
  (4, '211-128-3', '630-08-0', 'Carbon monoxide', 'Carboxyhemoglobin in blood', '3.5 % of hemoglobin', 1, '', '', 4),
  (5, '211-128-3', '630-08-0', 'Carbon monoxide', 'Carbon monoxide in end-exhaled air', '20 ppm', 1, '', '', 4),
  (6, '200-838-9', '75-09-2', 'Dichloromethane', 'Dichloromethane in urine', '0.3 mg/L', 1, '', '', 5),
  (7, '202-849-4', '100-41-4', 'Ethylbenzene', 'Sum of mandelic acid and phenylglyoxylic acid in urine', '0.15 g/g creatinine', 1, '', '', 6),
  (8, '203-777-6', '110-54-3', 'n-Hexane', '2,5-Hexanedione in urine, without hydrolysis', '0.4 mg/L', 2, '', '', 7),
  (9, '200-659-6', '67-56-1', 'Methanol', 'Methanol in urine', '15 mg/L', 1, '', '', 8),
  (10, '203-632-7', '108-95-2', 'Phenol', 'Phenol in urine, with hydrolysis', '250 mg/g creatinine', 1, '', '', 9),
  (11, '204-825-9', '127-18-4', 'Tetrachloroethylene', 'Tetrachloroethylene in end-exhaled air', '3 ppm', 3, '', '', 10),
  (12, '204-825-9', '127-18-4', 'Tetrachloroethylene', 'Tetrachloroethylene in blood', '0.5 mg/L', 3, '', '', 10),
  (13, '203-625-9', '108-88-3', 'Toluene', 'Toluene in blood', '0.02 mg/L', 3, '', '', 11),
  (14, '203-625-9', '108-88-3', 'Toluene', 'Toluene in urine', '0.03 mg/L', 1, '', '', 11),
  (15, '203-625-9', '108-88-3', 'Toluene', 'o-Cresol in urine, with hydrolysis', '0.3 mg/g creatinine', 1, '', '', 11),
  (16, '201-167-4', '79-01-6', 'Trichloroethylene', 'Trichloroacetic acid in urine', '15 mg/L', 2, '', '', 12),
  (17, '215-535-7', '1330-20-7', 'Xylene, mixed isomers', 'Methylhippuric acids in urine', '1.5 g/g creatinine', 1, '', '', 13);

CREATE TABLE [VLB_CODMUESTREO_EN] (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [VLB_CODMUESTREO_EN] (Codigo, Descripcion) VALUES
  (1, 'End of shift'),
  (2, 'End of shift at end of workweek'),
  (3, 'Prior to the last shift of the workweek');

CREATE TABLE [COD_CANCERMUT_EN] (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [COD_CANCERMUT_EN] (Codigo, Descripcion) VALUES
  (0, 'Not classified as carcinogen or mutagen'),
  (1, 'Carcinogen or mutagen (Directive 2004/37/EC applies)');

CREATE TABLE [COD_CAT_CANCER_EN] (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [COD_CAT_CANCER_EN] (Codigo, Descripcion) VALUES
  (0, 'Not classified'),
  (1, 'Carc. 1A: known to have carcinogenic potential for humans'),
  (2, 'Carc. 1B: presumed to have carcinogenic potential for humans'),
  (3, 'Carc. 2: suspected human carcinogen');

CREATE TABLE [COD_CAT_MUT_EN] (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [COD_CAT_MUT_EN] (Codigo, Descripcion) VALUES
  (0, 'Not classified'),
  (1, 'Muta. 1A: known to induce heritable mutations'),
  (2, 'Muta. 1B: presumed to induce heritable mutations'),
  (3, 'Muta. 2: suspected to induce heritable mutations');
