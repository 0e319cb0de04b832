// The plug-in's own file. Nothing runs while the dynamic loader maps the library:
// its objects are made on the first call into an export (frame/library.h), once
// every file's initialisers have run.
