// A wait the check must refuse: its result is thrown away, so the test goes
// on as if the click had come.
TEST(Bad, SpyWaits)
{
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    clicked.wait();
    ASSERT_EQ(clicked.count(), 1);
}
