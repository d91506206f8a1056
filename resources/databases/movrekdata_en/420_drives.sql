-- Safety sub-functions of power drive systems.
-- Source: IEC 61800-5-2:2016, 4.2.3 (safety sub-functions and their definitions).
-- IEC-61800-5-2-TYPES: groups of functions; Id is a bit mask. IEC-61800-5-2: Flags is the set of group
-- bits under which the function is listed. Ids 1 to 18 have a diagram in the program's pictures.

CREATE TABLE [IEC-61800-5-2-TYPES_EN] (
  Id INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [IEC-61800-5-2-TYPES_EN] (Id, Descripcion) VALUES
  (1, 'Stopping functions'),
  (2, 'Speed and acceleration monitoring functions'),
  (4, 'Position and direction monitoring functions'),
  (8, 'Brake functions'),
  (16, 'Torque and temperature functions');

CREATE TABLE [IEC-61800-5-2_EN] (
  Id INTEGER NOT NULL PRIMARY KEY,
  NombreCorto TEXT,
  Nombre TEXT,
  Descripcion TEXT,
  Flags INTEGER NOT NULL
);
INSERT INTO [IEC-61800-5-2_EN] (Id, NombreCorto, Nombre, Descripcion, Flags) VALUES
  (1, 'STO', 'Safe torque off', 'Power that can cause rotation (or motion of a linear motor) is not applied to the motor; the drive provides no energy that can generate torque (force). Uncontrolled stop, stop category 0 of IEC 60204-1.', 1),
  (2, 'SS1', 'Safe stop 1', 'Initiates and monitors the motor deceleration within set limits and initiates STO when the speed falls below a specified limit, or initiates the deceleration and STO after an application-specific time delay. Stop category 1 of IEC 60204-1.', 1),
  (3, 'SS2', 'Safe stop 2', 'Initiates and monitors the motor deceleration within set limits and initiates SOS when the speed falls below a specified limit, or initiates the deceleration and SOS after an application-specific time delay. Stop category 2 of IEC 60204-1.', 1),
  (4, 'SOS', 'Safe operating stop', 'Prevents the motor from deviating more than a defined amount from the stopped position; the drive provides energy to the motor to resist external forces.', 5),
  (5, 'SLA', 'Safely-limited acceleration', 'Prevents the motor from exceeding the specified acceleration and/or deceleration limit.', 2),
  (6, 'SAR', 'Safe acceleration range', 'Keeps the motor acceleration and/or deceleration within specified limits.', 2),
  (7, 'SBC', 'Safe brake control', 'Provides a safe output signal to control an external brake.', 8),
  (8, 'SLS', 'Safely-limited speed', 'Prevents the motor from exceeding the specified speed limit.', 2),
  (9, 'SSR', 'Safe speed range', 'Keeps the motor speed within specified limits.', 2),
  (10, 'SLP', 'Safely-limited position', 'Prevents the motor shaft (or mover) from exceeding the specified position limits.', 4),
  (11, 'SLI', 'Safely-limited increment', 'Prevents the motor shaft (or mover) from exceeding the specified limit of position increment.', 4),
  (12, 'SDI', 'Safe direction', 'Prevents the motor shaft (or mover) from moving in the unintended direction.', 4),
  (13, 'SMT', 'Safe motor temperature', 'Provides a safe output signal that indicates whether the motor temperature is below a specified upper limit.', 16),
  (14, 'SLT', 'Safely-limited torque', 'Prevents the motor from exceeding the specified torque (or force).', 16),
  (15, 'SAM', 'Safe acceleration monitor', 'Provides a safe output signal that indicates whether the motor acceleration is within specified limits.', 2),
  (16, 'SSM', 'Safe speed monitor', 'Provides a safe output signal that indicates whether the motor speed is below a specified limit.', 2),
  (17, 'SCA', 'Safe cam', 'Provides a safe output signal that indicates whether the motor shaft (or mover) position is within a specified range.', 4),
  (18, 'SBT', 'Safe brake test', 'Provides a safe test of the brake function.', 8),
  (19, 'STR', 'Safe torque range', 'Keeps the motor torque (or force) within specified limits.', 16);
