#pragma once
/* For the zavro-host program only; not part of the suite's interface (DBSyncXE,
   SetEmpresa, Ex_F_ParametrosVenda and LibExit stay exactly as the suite calls
   them). The library presents its screens and message boxes itself; this export
   lets the host choose how, before it calls DBSyncXE, and read back what happened:

     ZavroHostSession s = {ZAVRO_HOST_INTERFACE_VERSION, ZAVRO_PRESENT_SCRIPT, scriptText};
     ZavroHost_Control(&s, ZAVRO_HOST_ATTACH);
     DBSyncXE(...); SetEmpresa(...); Ex_F_ParametrosVenda(0, 1);
     ZavroHost_Control(&s, ZAVRO_HOST_RUN);      // screens shown without modality, or a script not run yet
     LibExit();
     ZavroHost_Control(&s, ZAVRO_HOST_DETACH);   // s.errors, s.scriptResult, s.lastError

   Script: headless screens driven by the script (the ui layer's script driver);
   it starts when the modal list form shows, or at RUN for forms shown without
   modality or after a modal screen that did not show (the boxes shown instead
   can be expected); message boxes are printed on standard output as "message ICON: TEXT".
   Windows: real windows (Qt). Screenshots: every list form shown is written as a
   PNG file into the folder, then closed. */

#include "frame/exports.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ZAVRO_HOST_INTERFACE_VERSION 3

enum ZavroPresentation { ZAVRO_PRESENT_SCRIPT = 1, ZAVRO_PRESENT_WINDOWS = 2, ZAVRO_PRESENT_SCREENSHOTS = 3 };
enum ZavroHostRequest {
  ZAVRO_HOST_ATTACH = 1,
  ZAVRO_HOST_RUN = 2,
  ZAVRO_HOST_DETACH = 3,
  ZAVRO_HOST_CHECK_COMPANY = 4, /* after DBSyncXE: FAILED when `company` is not a company of the database */
  ZAVRO_HOST_TASK = 5 /* after SetEmpresa: runs `task` instead of the screen; FAILED when it fails */
};
/* Tasks without the screen; their report goes to standard output. */
enum ZavroHostTask {
  ZAVRO_TASK_CHECK = 1,  /* the readiness check of every company: FAILED when one has findings */
  ZAVRO_TASK_EXPORT = 2, /* the selected company's parameters written to `taskFile` */
  ZAVRO_TASK_IMPORT = 3  /* `taskFile` read into the selected company's parameters through the save */
};
enum ZavroHostStatus {
  ZAVRO_HOST_OK = 0,
  ZAVRO_HOST_BAD_REQUEST = 1,   /* unknown request or version, attach twice, run before attach */
  ZAVRO_HOST_NOT_AVAILABLE = 2, /* this build has no windows or no image rendering */
  ZAVRO_HOST_FAILED = 3         /* the run failed (lastError says why) */
};

typedef struct ZavroHostSession {
  int version;                /* ZAVRO_HOST_INTERFACE_VERSION */
  int presentation;           /* ZavroPresentation */
  const char* script;         /* SCRIPT: the script text (kept until DETACH) */
  unsigned long scriptLength; /* SCRIPT: its length in bytes (a NUL byte inside is a script error) */
  const char* folder;         /* SCREENSHOTS: the folder for the PNG files */
  double company;             /* CHECK_COMPANY: the company code */
  int task;                   /* TASK: ZavroHostTask */
  const char* taskFile;       /* TASK: the file of an export or import */
  /* Written by the library: */
  int errors;          /* error boxes the exports showed */
  int scriptResult;    /* SCRIPT: 0 ran to its end, 1 failed, -1 has not run */
  int screenshots;     /* SCREENSHOTS: PNG files written */
  char lastError[512]; /* the text of the last error box or failure */
  void* internal;      /* the library's state; the host leaves it alone */
} ZavroHostSession;

ZAVRO_EXPORT int ZavroHost_Control(ZavroHostSession* session, int request);

#ifdef __cplusplus
}
#endif
