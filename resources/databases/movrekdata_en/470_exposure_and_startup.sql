-- Norm tables of the hazard pre-calculations (vibration, noise, surface temperature, radiation)
-- and of the start-up prevention calculator.

-- EN-1032: texts of the vibration pre-calculation. Rows 1-2 the kinds of vibration, 3-6 the
-- daily exposure limit and action values of Directive 2002/44/EC, Art. 3 (hand-arm 5 and
-- 2.5 m/s², whole body 1.15 and 0.5 m/s², both as A(8)); rows 7 and 8 turn the verdict lines on.
CREATE TABLE [EN-1032_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1032_EN] (ID, Descripcion) VALUES
  (1, 'Hand-arm vibration'),
  (2, 'Whole-body vibration'),
  (3, 'Exposure limit value: A(8) = 5 m/s²'),
  (4, 'Exposure action value: A(8) = 2.5 m/s²'),
  (5, 'Exposure limit value: A(8) = 1.15 m/s²'),
  (6, 'Exposure action value: A(8) = 0.5 m/s²'),
  (7, 'No additional measures'),
  (8, 'Additional measures');

-- EN-1030-1032-MEDIDAS: measures against exposure to mechanical vibration, Directive
-- 2002/44/EC, Art. 5(2) (a) to (i); row 1 is the heading, which the calculator does not list.
CREATE TABLE [EN-1030-1032-MEDIDAS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1030-1032-MEDIDAS_EN] (ID, Descripcion) VALUES
  (1, 'Measures to reduce exposure to mechanical vibration'),
  (2, 'Other working methods that require less exposure to mechanical vibration'),
  (3, 'Work equipment of appropriate ergonomic design producing, given the work to be done, the least possible vibration'),
  (4, 'Auxiliary equipment that reduces the risk of injuries caused by vibration, such as seats that effectively reduce whole-body vibration and handles that reduce the vibration transmitted to the hand-arm system'),
  (5, 'Appropriate maintenance programmes for work equipment, the workplace and workplace systems'),
  (6, 'Design and layout of workplaces and work stations'),
  (7, 'Adequate information and training to instruct workers to use work equipment correctly and safely in order to reduce their exposure to mechanical vibration'),
  (8, 'Limitation of the duration and intensity of the exposure'),
  (9, 'Appropriate work schedules with adequate rest periods'),
  (10, 'Clothing to protect exposed workers from cold and damp');

-- EN-11200: measures of the noise pre-calculation by band, Directive 2003/10/EC, Arts. 5 to 7
-- and 10. Above the lower band 1, 2, 3; above the upper 1, 2, 4; the highest band 4 to 7.
CREATE TABLE [EN-11200_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-11200_EN] (ID, Descripcion) VALUES
  (1, 'Individual hearing protectors shall be made available to workers.'),
  (2, 'Workers shall receive information and training on the risks of exposure to noise, the measures taken and the correct use of hearing protectors.'),
  (3, 'Preventive audiometric testing shall be available to workers.'),
  (4, 'Individual hearing protectors shall be used; their wearing shall be enforced.'),
  (5, 'A programme of technical and/or organisational measures to reduce the exposure to noise shall be established and implemented.'),
  (6, 'Workplaces shall be marked with signs; they shall be delimited and access to them restricted where technically feasible.'),
  (7, 'Workers shall have the right to have their hearing checked by a doctor.');

-- EN-1200-METODOS: the methods of determining emission sound pressure levels at a work station
-- (ISO 11201:2010, ISO 11202:2010, ISO 11203:1995, ISO 11204:2010).
CREATE TABLE [EN-1200-METODOS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1200-METODOS_EN] (ID, Descripcion) VALUES
  (1, 'ISO 11201 - engineering method in an essentially free field over a reflecting plane'),
  (2, 'ISO 11202 - survey method applying approximate environmental corrections'),
  (3, 'ISO 11203 - determination from the sound power level'),
  (4, 'ISO 11204 - method requiring environmental corrections');

-- EN-1037-TIPOS and EN-1037: the measures of ISO 14118:2017 against unexpected start-up, one
-- kind per page: isolation from energy supplies (5.2), locking of the isolating devices (5.3),
-- dissipation or restraint of stored energy (5.4) and the other measures of clause 6. Subtipo
-- is the technology: 1 electrical (mechanical on the dissipation page), 2 hydraulic,
-- 3 pneumatic.
CREATE TABLE [EN-1037-TIPOS_EN] (
  TIPO INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1037-TIPOS_EN] (TIPO, Descripcion) VALUES
  (1, 'Isolation from energy supplies'),
  (2, 'Locking of the isolating devices'),
  (3, 'Dissipation or restraint of stored energy'),
  (4, 'Other measures against unexpected start-up');

CREATE TABLE [EN-1037_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Tipo INTEGER,
  Subtipo INTEGER,
  Descripcion TEXT
);
INSERT INTO [EN-1037_EN] (ID, Tipo, Subtipo, Descripcion) VALUES
  (1, 1, 1, 'Main disconnecting switch with isolating function (IEC 60204-1, 5.3)'),
  (2, 1, 1, 'Plug and socket combination within sight of the operator'),
  (3, 1, 1, 'Disconnecting device for a part of the machine'),
  (4, 1, 2, 'Hydraulic isolating valve with reliable position indication'),
  (5, 1, 2, 'Shut-off of the hydraulic power unit from its energy supply'),
  (6, 1, 3, 'Pneumatic isolating valve that vents the downstream circuit'),
  (7, 1, 3, 'Quick-release coupling to separate the compressed-air supply'),
  (8, 2, 1, 'Padlock on the isolating device, one per person working on the machine'),
  (9, 2, 1, 'Isolating device lockable only in its isolated position'),
  (10, 2, 1, 'Locking of an enclosure or room that contains the isolating device'),
  (11, 2, 1, 'Trapped-key system'),
  (12, 3, 2, 'Discharge of hydraulic accumulators'),
  (13, 3, 2, 'Lowering or mechanical support of loads held by hydraulic cylinders'),
  (14, 3, 3, 'Venting of pneumatic reservoirs and pipes'),
  (15, 3, 3, 'Restraint of parts moved by trapped air'),
  (16, 3, 1, 'Mechanical restraint of parts that can move under gravity (props, pins)'),
  (17, 3, 1, 'Release of energy stored in springs'),
  (18, 3, 1, 'Braking or restraint of inertial masses until they stop'),
  (19, 3, 1, 'Discharge of capacitors'),
  (20, 4, 1, 'Start commands cannot be given while a person is in a danger zone (design of the control system)'),
  (21, 4, 1, 'Safe torque off or other monitored stop during intervention'),
  (22, 4, 1, 'Enabling device or hold-to-run control for interventions with the machine powered'),
  (23, 4, 1, 'Start controls guarded against accidental actuation'),
  (24, 4, 1, 'Automatic monitoring of the isolation and dissipation (e.g. position of isolating devices)'),
  (25, 4, 1, 'Warning devices and signs at the place of intervention');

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
