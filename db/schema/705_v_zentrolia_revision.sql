-- The plan's revision: counted up by every decision on the plan (approval, rejection,
-- cancellation) and by every save of the editor. A desk that decides compares both the status
-- and the revision it read, so that a change that keeps the status (a rejection leaves a plan
-- in "P"; a save changes what the manager looked at) is still seen by the other desk.
ALTER TABLE v_zentrolia ADD COLUMN revision integer NOT NULL DEFAULT 0;
