#pragma once
/* The plug-in's interface to the suite's host application. The host calls, in
   this order: DBSyncXE with the connection settings, SetEmpresa with the company,
   Ex_F_ParametrosVenda to open the screen (any number of times), and LibExit
   before it unloads the library. No error crosses these functions: a failure is
   shown in an error box and the function returns. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZAVRO_EXPORT __attribute__((visibility("default")))

/* Connects the session. `settings`: zero-terminated Windows-1252 text of lines
   "SERVER NAME=...", "USER NAME=...", "PASSWORD=...", "DEFAULT COMPANY=...".
   The first two arguments are ignored. */
ZAVRO_EXPORT void DBSyncXE(void* reserved1, void* reserved2, const char* settings);

/* Makes `company` the session's company. */
ZAVRO_EXPORT void SetEmpresa(double company);

/* Opens the sales parameters screen; only the low byte of `modal` counts
   (non-zero: modal). The first argument is ignored. */
ZAVRO_EXPORT void Ex_F_ParametrosVenda(void* reserved, uint8_t modal);

/* Releases the screens still open and the library-wide objects. */
ZAVRO_EXPORT void LibExit(void);

#ifdef __cplusplus
}
#endif
