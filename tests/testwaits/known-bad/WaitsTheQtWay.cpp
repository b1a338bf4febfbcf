// A wait the check must refuse: it passes the test when it runs out.
TEST(Bad, Waits)
{
    QTRY_VERIFY_WITH_TIMEOUT(done, 1000);
}
