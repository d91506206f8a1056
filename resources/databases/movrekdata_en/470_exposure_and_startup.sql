-- Norm tables of the hazard pre-calculations.

-- Surface temperature: ISO 13732-1:2006 (successor of EN 563), Table 2: burn thresholds of
-- touching hot surfaces for contact periods of 1 min and longer (whole degrees Celsius). A
-- threshold given as one value has MinTemp = MaxTemp. The thresholds of contacts shorter than
-- 1 min are given by the standard as ranges read from its figures and are not listed here.
CREATE TABLE [EN-563-MATERIALES_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL
);
INSERT INTO [EN-563-MATERIALES_EN] (ID, Descripcion) VALUES
  (1, 'Uncoated metal'),
  (2, 'Coated metal'),
  (3, 'Ceramics, glass and stone materials'),
  (4, 'Plastics'),
  (5, 'Wood');

CREATE TABLE [EN-563-TIEMPOS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL
);
INSERT INTO [EN-563-TIEMPOS_EN] (ID, Descripcion) VALUES
  (1, '1 min'),
  (2, '10 min'),
  (3, '8 h and longer');

CREATE TABLE [EN-563_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Material INTEGER NOT NULL,
  TContacto INTEGER NOT NULL,
  MaxTemp INTEGER,
  MinTemp INTEGER
);
INSERT INTO [EN-563_EN] (ID, Material, TContacto, MaxTemp, MinTemp) VALUES
  (1, 1, 1, 51, 51),
  (2, 2, 1, 51, 51),
  (3, 3, 1, 56, 56),
  (4, 4, 1, 60, 60),
  (5, 5, 1, 60, 60),
  (6, 1, 2, 48, 48),
  (7, 2, 2, 48, 48),
  (8, 3, 2, 48, 48),
  (9, 4, 2, 48, 48),
  (10, 5, 2, 48, 48),
  (11, 1, 3, 43, 43),
  (12, 2, 3, 43, 43),
  (13, 3, 3, 43, 43),
  (14, 4, 3, 43, 43),
  (15, 5, 3, 43, 43);

-- Radiation emission: EN 12198-1:2000+A1:2008. The types the program rates by their ID: 1 UV
-- (effective irradiance, W/m2), 2 blue light (effective irradiance below a source angle of
-- 11 mrad, effective radiance in W/(m2 sr) from 11 mrad), 3 infrared (irradiance at the eye,
-- W/m2), 4 electromagnetic fields (the category of the chosen frequency row).
CREATE TABLE [RADIACIONES_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL,
  Notas TEXT
);
INSERT INTO [RADIACIONES_EN] (ID, Descripcion, Notas) VALUES
  (1, 'Ultraviolet radiation (180 nm to 400 nm)',
   'Effective irradiance Eeff (W/m2), weighted with the UV hazard function. Category 0 up to 0.0001 W/m2, category 1 up to 0.001 W/m2, category 2 above.'),
  (2, 'Blue light (300 nm to 700 nm)',
   'Source angle below 11 mrad: effective irradiance EB (W/m2), category 0 up to 0.001, category 1 up to 0.01, category 2 above. From 11 mrad: effective radiance LB (W/(m2 sr)), category 0 up to 10, category 1 up to 100, category 2 above.'),
  (3, 'Infrared radiation (780 nm to 3000 nm)',
   'Irradiance at the eye EIR (W/m2). Category 0 up to 33 W/m2, category 1 up to 100 W/m2, category 2 above.'),
  (4, 'Electromagnetic fields (0 Hz to 300 GHz)',
   'Choose the frequency range and the level the measured fields stay within; f in the unit of the range.');

-- Emission categories: EN 12198-1:2000+A1:2008, Table 2 (restrictions and protective measures,
-- information and training).
CREATE TABLE [RADIACIONES_CAT_EN] (
  IDCat INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL
);
INSERT INTO [RADIACIONES_CAT_EN] (IDCat, Descripcion) VALUES
  (0, 'No restriction. Information and training are not needed.'),
  (1, 'Restrictions: limitation of access and protective measures may be needed. Information about the hazards, risks and secondary effects is needed; training may be needed.'),
  (2, 'Special restrictions and protective measures are essential. Information about the hazards, risks and secondary effects is needed; training is needed.');

-- Electromagnetic fields by frequency range: category 0 up to the reference levels for the
-- general public of Council Recommendation 1999/519/EC, Annex III, Table 2; category 1 up to the
-- occupational reference levels of the ICNIRP guidelines (1998), Table 6; category 2 above them.
-- E in V/m, H in A/m, B in uT, equivalent power density Peq in W/m2; f as the range's unit.
CREATE TABLE [EN-12198-B6-B7_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Freq TEXT NOT NULL,
  ICE TEXT,
  ICM TEXT,
  IM TEXT,
  DPE TEXT,
  Categoria INTEGER NOT NULL
);
INSERT INTO [EN-12198-B6-B7_EN] (ID, Freq, ICE, ICM, IM, DPE, Categoria) VALUES
  (1, 'Category 0: 0 Hz to 1 Hz', '-', '3.2 x 10^4', '4 x 10^4', '-', 0),
  (2, 'Category 0: 1 Hz to 8 Hz', '10000', '3.2 x 10^4 / f^2', '4 x 10^4 / f^2', '-', 0),
  (3, 'Category 0: 8 Hz to 25 Hz', '10000', '4000 / f', '5000 / f', '-', 0),
  (4, 'Category 0: 0.025 kHz to 0.8 kHz', '250 / f', '4 / f', '5 / f', '-', 0),
  (5, 'Category 0: 0.8 kHz to 3 kHz', '250 / f', '5', '6.25', '-', 0),
  (6, 'Category 0: 3 kHz to 150 kHz', '87', '5', '6.25', '-', 0),
  (7, 'Category 0: 0.15 MHz to 1 MHz', '87', '0.73 / f', '0.92 / f', '-', 0),
  (8, 'Category 0: 1 MHz to 10 MHz', '87 / f^1/2', '0.73 / f', '0.92 / f', '-', 0),
  (9, 'Category 0: 10 MHz to 400 MHz', '28', '0.073', '0.092', '2', 0),
  (10, 'Category 0: 400 MHz to 2000 MHz', '1.375 f^1/2', '0.0037 f^1/2', '0.0046 f^1/2', 'f / 200', 0),
  (11, 'Category 0: 2 GHz to 300 GHz', '61', '0.16', '0.20', '10', 0),
  (12, 'Category 1: 0 Hz to 1 Hz', '-', '1.63 x 10^5', '2 x 10^5', '-', 1),
  (13, 'Category 1: 1 Hz to 8 Hz', '20000', '1.63 x 10^5 / f^2', '2 x 10^5 / f^2', '-', 1),
  (14, 'Category 1: 8 Hz to 25 Hz', '20000', '2 x 10^4 / f', '2.5 x 10^4 / f', '-', 1),
  (15, 'Category 1: 0.025 kHz to 0.82 kHz', '500 / f', '20 / f', '25 / f', '-', 1),
  (16, 'Category 1: 0.82 kHz to 65 kHz', '610', '24.4', '30.7', '-', 1),
  (17, 'Category 1: 0.065 MHz to 1 MHz', '610', '1.6 / f', '2.0 / f', '-', 1),
  (18, 'Category 1: 1 MHz to 10 MHz', '610 / f', '1.6 / f', '2.0 / f', '-', 1),
  (19, 'Category 1: 10 MHz to 400 MHz', '61', '0.16', '0.2', '10', 1),
  (20, 'Category 1: 400 MHz to 2000 MHz', '3 f^1/2', '0.008 f^1/2', '0.01 f^1/2', 'f / 40', 1),
  (21, 'Category 1: 2 GHz to 300 GHz', '137', '0.36', '0.45', '50', 1),
  (22, 'Category 2: above the category 1 levels, any frequency', '-', '-', '-', '-', 2);
