add_library(zarn_modpack INTERFACE)
