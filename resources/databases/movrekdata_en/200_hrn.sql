-- HRN (Hazard Rating Number) scoring: HRN = LO x FE x DPH x NP.
-- Source: C. Steel, "Risk estimation", The Safety and Health Practitioner, June 1990 (the HRN method),
-- factor values as published there, except the degree of possible harm, which takes the graded
-- coefficients of the program's built-in defaults (2, 4, 6, 10 in place of Steel's 1, 2, 4, 8 for
-- ids 3 to 6), so that a template reset from this database equals the built-in one.
-- Bands: Steel's eight bands (0-1 negligible, 1-5 very low, 5-10 low, 10-50 significant, 50-100 high,
-- 100-500 very high, 500-1000 extreme, above 1000 unacceptable) joined pairwise into the four bands
-- that the program's scoring template keeps (ids 1-4 with the limits 5, 50 and 500).
-- Color is a COLORREF (0x00BBGGRR).

CREATE TABLE [LO_EN] (
  IDProbabilidad INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Coeficiente REAL
);
INSERT INTO [LO_EN] (IDProbabilidad, Descripcion, Coeficiente) VALUES
  (1, 'Almost impossible (possible only under extreme circumstances)', 0.033),
  (2, 'Highly unlikely (though conceivable)', 1.0),
  (3, 'Unlikely (but could occur)', 1.5),
  (4, 'Possible (but unusual)', 2.0),
  (5, 'Even chance (could happen)', 5.0),
  (6, 'Probable (not surprised)', 8.0),
  (7, 'Likely (only to be expected)', 10.0),
  (8, 'Certain (no doubt)', 15.0);

CREATE TABLE [FE_EN] (
  IDFrequencia INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Coeficiente REAL
);
INSERT INTO [FE_EN] (IDFrequencia, Descripcion, Coeficiente) VALUES
  (1, 'Annually', 0.5),
  (2, 'Monthly', 1.0),
  (3, 'Weekly', 1.5),
  (4, 'Daily', 2.5),
  (5, 'Hourly', 4.0),
  (6, 'Constantly', 5.0);

CREATE TABLE [DPH_EN] (
  IDPerdida INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Coeficiente REAL
);
INSERT INTO [DPH_EN] (IDPerdida, Descripcion, Coeficiente) VALUES
  (1, 'Scratch or bruise', 0.1),
  (2, 'Laceration or mild ill-health effect', 0.5),
  (3, 'Break of a minor bone or minor illness (temporary)', 2.0),
  (4, 'Break of a major bone or major illness (temporary)', 4.0),
  (5, 'Loss of one limb or eye, or serious illness (permanent)', 6.0),
  (6, 'Loss of two limbs or eyes, or serious illness (permanent)', 10.0),
  (7, 'Fatality', 15.0);

CREATE TABLE [NP_EN] (
  IDPersonas INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Coeficiente REAL
);
INSERT INTO [NP_EN] (IDPersonas, Descripcion, Coeficiente) VALUES
  (1, '1-2 persons', 1.0),
  (2, '3-7 persons', 2.0),
  (3, '8-15 persons', 4.0),
  (4, '16-50 persons', 8.0),
  (5, 'More than 50 persons', 12.0);

CREATE TABLE [HRN_EN] (
  IDHRN INTEGER NOT NULL PRIMARY KEY,
  min REAL,
  max REAL,
  Descripcion TEXT,
  Color INTEGER
);
INSERT INTO [HRN_EN] (IDHRN, min, max, Descripcion, Color) VALUES
  (1, 0.0, 5.0, 'Negligible to very low risk (HRN 0-5): accept the risk or consider action', 5287936),
  (2, 5.0, 50.0, 'Low to significant risk (HRN 5-50): reduce the risk within weeks to months', 65535),
  (3, 50.0, 500.0, 'High to very high risk (HRN 50-500): reduce the risk within one day to one week', 39423),
  (4, 500.0, 10000000000.0, 'Extreme to unacceptable risk (HRN above 500): stop and reduce the risk immediately', 255);
