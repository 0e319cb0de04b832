#include "platform/suitedb/server/server_dictionary.h"

namespace suitedb::server {
namespace {

// Run by the owner once, in one transaction. Dates are day counts since 1899-12-30, as
// in the embedded engine, so that date arithmetic means the same on both.
constexpr const char* kDictionary = R"SQL(
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'ZAVRO_USER') THEN
    CREATE ROLE "ZAVRO_USER" NOLOGIN;
  END IF;
END $$;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO PUBLIC;
CREATE DOMAIN suitedb_date AS double precision;
CREATE DOMAIN suitedb_float AS double precision;
CREATE DOMAIN suitedb_clob AS text;
CREATE TABLE "SUITEDB_SETTINGS" ("NAME" varchar(64) PRIMARY KEY, "VALUE" text);
CREATE TABLE "SUITEDB_ROLES" ("ROLE" varchar(128) PRIMARY KEY, "PASSWORD_HASH" text NOT NULL);
CREATE TABLE "DUAL" ("DUMMY" varchar(1));
INSERT INTO "DUAL" VALUES ('X');
GRANT SELECT ON "DUAL" TO PUBLIC;

-- The role password's hash, for the session that checks a SET ROLE; only the engine's
-- owner reads the table itself.
CREATE FUNCTION suitedb_role_hash(role_name text) RETURNS text LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = public, pg_temp
  AS $$ SELECT "PASSWORD_HASH" FROM "SUITEDB_ROLES" WHERE "ROLE" = role_name $$;

CREATE FUNCTION suitedb_sysdate() RETURNS double precision LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = public, pg_temp AS $$
  SELECT round((COALESCE(NULLIF(current_setting('suitedb.fixed_clock', true), '')::double precision,
                         extract(epoch FROM localtimestamp(0))::double precision / 86400 + 25569)
                + COALESCE((SELECT "VALUE"::double precision FROM "SUITEDB_SETTINGS"
                            WHERE "NAME" = 'CLOCK_OFFSET_SECONDS'), 0) / 86400) * 86400) / 86400 $$;

CREATE FUNCTION ora_error(code integer, message text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION USING MESSAGE = 'ORA-' || lpad(code::text, 5, '0') || ': ' || message;
END $$;

-- Text read as a number where the original converts it (ORA-01722 when it is none).
CREATE FUNCTION ora_num(v text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT CAST(btrim(v) AS numeric) $$;
CREATE FUNCTION ora_num(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION ora_num(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
-- The server refuses a division by zero itself.
CREATE FUNCTION ora_divisor(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION ora_divisor(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION ora_to_number(v text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT CAST(btrim(v) AS numeric) $$;
CREATE FUNCTION ora_to_number(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- Numbers as the original prints them: no trailing zeros, no zero before the point.
CREATE FUNCTION ora_to_char(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(trim_scale(v)::text, '^(-?)0\.', '\1.') $$;
CREATE FUNCTION ora_to_char(v numeric, mask text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(to_char(v, mask), '') $$;
CREATE FUNCTION ora_to_char(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION ora_to_char_date(v double precision, mask text DEFAULT 'DD/MM/YYYY') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(timestamp '1899-12-30' + v * interval '1 day', replace(mask, 'RRRR', 'YYYY')) $$;
-- A day count, or a text in the session's date format (or the mask given).
CREATE FUNCTION ora_to_date(v text, mask text DEFAULT 'DD/MM/YYYY HH24:MI:SS') RETURNS double precision
  LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN v ~ '^\s*-?[0-9]+(\.[0-9]*)?\s*$' AND mask = 'DD/MM/YYYY HH24:MI:SS' THEN v::double precision
              ELSE extract(epoch FROM to_timestamp(v, replace(mask, 'RRRR', 'YYYY'))::timestamp)::double precision
                   / 86400 + 25569 END $$;
CREATE FUNCTION ora_to_date(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION ora_trunc(v numeric, digits integer DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT trunc(v, digits) $$;
CREATE FUNCTION ora_trunc(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT floor(v) $$;
CREATE FUNCTION ora_round(v numeric, digits integer DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT round(v, digits) $$;
CREATE FUNCTION ora_mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN b = 0 THEN a ELSE mod(a, b) END $$;
CREATE FUNCTION ora_add_months(v double precision, months numeric) RETURNS double precision
  LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(epoch FROM timestamp '1899-12-30' + v * interval '1 day'
                 + make_interval(months => months::integer))::double precision / 86400 + 25569 $$;

-- Texts: the original's empty result is NULL.
CREATE FUNCTION ora_upper(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT upper(v) $$;
CREATE FUNCTION ora_lower(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT lower(v) $$;
CREATE FUNCTION ora_length(v text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(length(v), 0) $$;
CREATE FUNCTION ora_trim(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(btrim(v), '') $$;
CREATE FUNCTION ora_ltrim(v text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(ltrim(v, chars), '') $$;
CREATE FUNCTION ora_rtrim(v text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(rtrim(v, chars), '') $$;
CREATE FUNCTION ora_replace(v text, search text, replacement text DEFAULT NULL) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN search IS NULL THEN v ELSE NULLIF(replace(v, search, COALESCE(replacement, '')), '') END $$;
-- SUBSTR: position 0 is 1, a negative position counts from the end.
CREATE FUNCTION ora_substr(v text, pos numeric, len numeric DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN len IS NOT NULL AND len < 1 THEN NULL
              ELSE NULLIF(substr(v, CASE WHEN pos = 0 THEN 1 WHEN pos < 0 THEN length(v) + pos::integer + 1
                                         ELSE pos::integer END,
                                 COALESCE(len::integer, length(v) + 1)), '') END $$;
CREATE FUNCTION ora_instr(v text, search text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT strpos(v, search) $$;
CREATE FUNCTION ora_lpad(v text, n numeric, fill text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(lpad(v, n::integer, fill), '') $$;
CREATE FUNCTION ora_rpad(v text, n numeric, fill text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(rpad(v, n::integer, fill), '') $$;
CREATE FUNCTION ora_concat(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(concat(a, b), '') $$;

-- DECODE's comparisons: NULL matches NULL.
CREATE FUNCTION ora_eq(a anyelement, b anyelement) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT a = b OR (a IS NULL AND b IS NULL) $$;
CREATE FUNCTION ora_eq(a text, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT a = b OR (a IS NULL AND b IS NULL) $$;
CREATE FUNCTION ora_eq_text(a text, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT a = b OR (a IS NULL AND b IS NULL) $$;
CREATE FUNCTION ora_eq_number(a numeric, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT a = b OR (a IS NULL AND b IS NULL) $$;

-- Objects the owner creates from now on are the suite's: the role reads and writes them.
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO "ZAVRO_USER";
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, USAGE ON SEQUENCES TO "ZAVRO_USER";
)SQL";

}  // namespace

void createDictionary(PGconn* conn) {
  run(conn, "BEGIN");
  try {
    // One text with several statements: the simple protocol, which takes no parameters.
    ResultPtr r(PQexec(conn, kDictionary));
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw serverError(conn, r.get());
    run(conn, "COMMIT");
  } catch (...) {
    PQclear(PQexec(conn, "ROLLBACK"));
    throw;
  }
}

bool hasDictionary(PGconn* conn) {
  const ResultPtr r = run(conn, "SELECT to_regclass('public.\"SUITEDB_SETTINGS\"') IS NOT NULL");
  return PQgetvalue(r.get(), 0, 0)[0] == 't';
}

}  // namespace suitedb::server
