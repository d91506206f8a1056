-- Answers of the risk graphs that give a safety function its required level. ID is the answer id
-- the risk graph control works with; Clave names the question.
-- PATH_CATEGORIAS: ISO 13849-1:2015, Annex A, Figure A.1 and A.2.1-A.2.3 (S, F, P -> PLr a-e).
-- PATH_CATEGORIAS_ANSI: ANSI/RIA R15.06-2012 with RIA TR R15.306-2016, task-based risk assessment
--   (severity S1-S3, exposure E1-E2, avoidance A1-A3 -> risk level with PLr and category).
-- PATH_CATEGORIAS_SIL: risk graph of IEC 61508-5:2010, Annex E (consequence, frequency, possibility of
--   avoidance, probability W), with the severity classes worded after IEC 62061:2021, Table A.1.

CREATE TABLE [PATH_CATEGORIAS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Clave TEXT NOT NULL,
  Descripcion TEXT
);
INSERT INTO [PATH_CATEGORIAS_EN] (ID, Clave, Descripcion) VALUES
  (1, 'S', 'S1 - Slight (normally reversible) injury'),
  (2, 'S', 'S2 - Serious (normally irreversible) injury including death'),
  (3, 'F', 'F1 - Seldom to less often and/or exposure time is short'),
  (4, 'F', 'F2 - Frequent to continuous and/or exposure time is long'),
  (5, 'P', 'P1 - Possible under specific conditions'),
  (6, 'P', 'P2 - Scarcely possible');

CREATE TABLE [PATH_CATEGORIAS_ANSI_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Clave TEXT NOT NULL,
  Descripcion TEXT
);
INSERT INTO [PATH_CATEGORIAS_ANSI_EN] (ID, Clave, Descripcion) VALUES
  (1, 'S', 'S1 - Minor: first aid only, normally reversible injury'),
  (2, 'S', 'S2 - Moderate: medical attention beyond first aid, reversible injury'),
  (3, 'S', 'S3 - Serious: normally irreversible injury or fatality'),
  (4, 'E', 'E1 - Low: infrequent exposure and/or short duration'),
  (5, 'E', 'E2 - High: frequent exposure and/or long duration'),
  (6, 'A', 'A1 - Likely: enough time and room to move out of the way, or warning and slow motion'),
  (7, 'A', 'A2 - Not likely: little time or room to move out of the way'),
  (8, 'A', 'A3 - Not possible: no time or room to move out of the way');

CREATE TABLE [PATH_CATEGORIAS_SIL_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Clave TEXT NOT NULL,
  Descripcion TEXT
);
INSERT INTO [PATH_CATEGORIAS_SIL_EN] (ID, Clave, Descripcion) VALUES
  (1, 'S', 'S1 - Reversible injury requiring first aid (Se 1)'),
  (2, 'S', 'S2 - Reversible injury requiring attention from a medical practitioner (Se 2)'),
  (3, 'S', 'S3 - Irreversible injury, e.g. broken limbs, losing fingers (Se 3)'),
  (4, 'S', 'S4 - Irreversible injury: death, losing an eye or an arm (Se 4)'),
  (5, 'F', 'F1 - Rare to more often exposure in the hazardous zone'),
  (6, 'F', 'F2 - Frequent to permanent exposure in the hazardous zone'),
  (7, 'P', 'P1 - Avoiding the hazardous event is possible under certain conditions'),
  (8, 'P', 'P2 - Avoiding the hazardous event is almost impossible'),
  (9, 'W', 'W1 - Very slight probability that the hazardous event occurs'),
  (10, 'W', 'W2 - Slight probability that the hazardous event occurs'),
  (11, 'W', 'W3 - Relatively high probability that the hazardous event occurs');
