// A second process for the concurrency tests.
//   suitedb_writer_helper <database> <origin> <rows> insert   commits each row in its own transaction
//   suitedb_writer_helper <database> <origin> <rows> die      writes the rows and dies before committing
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/suitedb/database.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <database> <origin> <rows> insert|die\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[4];
  const int origin = std::atoi(argv[2]);
  const int rows = std::atoi(argv[3]);
  try {
    auto db = suitedb::Database::open(argv[1]);
    auto session = db->adminSession();
    auto insert = session->prepare("INSERT INTO ZAVRO_GER.CARGA (ORIGEM, N) VALUES (:ORIGEM, :N)");
    if (mode == "die") session->startTransaction();
    for (int i = 0; i < rows; ++i) {
      if (mode == "insert") session->startTransaction();
      insert->bind("ORIGEM", origin);
      insert->bind("N", i);
      insert->step();
      insert->reset();
      if (mode == "insert") session->commit();
    }
    if (mode == "die") _exit(3);  // no commit, no clean-up: as a killed process
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
