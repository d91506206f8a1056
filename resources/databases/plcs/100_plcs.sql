-- The sample PLC database shipped in the program's PLCs folder: two generic manufacturers of
-- safety PLCs with the parameters an element connected to their PLCs is given values for.
-- IO is 0 for input parameters and 1 for output parameters; Ordering is the order they are
-- listed in. The tables are those the program creates for a new PLC database.

CREATE TABLE [MANUFACTURERS] ([Id] INTEGER PRIMARY KEY AUTOINCREMENT, [Name] TEXT CHECK (length(Name) <= 64));
CREATE TABLE [PARAMETERS] ([Id] INTEGER NOT NULL, [IO] INTEGER NOT NULL, [Ordering] INTEGER NOT NULL,
  [Description] TEXT CHECK (length(Description) <= 255));

INSERT INTO [MANUFACTURERS] ([Id], [Name]) VALUES
  (1, 'Generic Modular Safety PLC'),
  (2, 'Generic Compact Safety Controller');

INSERT INTO [PARAMETERS] ([Id], [IO], [Ordering], [Description]) VALUES
  (1, 0, 1, 'Input module slot'),
  (1, 0, 2, 'Input terminal'),
  (1, 0, 3, 'Test pulse source'),
  (1, 0, 4, 'Discrepancy time (ms)'),
  (1, 1, 1, 'Output module slot'),
  (1, 1, 2, 'Output terminal'),
  (1, 1, 3, 'Switch-off delay (ms)'),
  (2, 0, 1, 'Input terminal'),
  (2, 0, 2, 'Input filter time (ms)'),
  (2, 1, 1, 'Output terminal'),
  (2, 1, 2, 'Output test pulses');
