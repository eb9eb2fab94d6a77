// A shared library named as libarchive's is, holding none of its functions: the unpacker of a
// system whose libarchive is broken, found before the real one through LD_LIBRARY_PATH.
extern "C" int zarn_broken_unpacker()
{
    return 0;
}
